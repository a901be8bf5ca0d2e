#pragma once
// The score of the last finished game and the best score, under "LAST_SCORE" and
// "BEST_SCORE" (ints), and whether the last game set a new best, under
// "LastScoreWasBestScore" (a bool through the array prefs: the int 1 or 0).
namespace games::twist {

inline constexpr const char* kLastScoreKey = "LAST_SCORE";
inline constexpr const char* kBestScoreKey = "BEST_SCORE";
inline constexpr const char* kLastWasBestKey = "LastScoreWasBestScore";

class Score {
public:
    Score() = delete;

    // Stores the score as the last one and, when it beats the best, as the best;
    // returns whether it did, as read back from the store.
    static bool SaveLastScore(int score);
    static int LoadBestScore();
    static int LoadLastScore();
    static bool LastScoreWasBestScore();
};

}  // namespace games::twist
