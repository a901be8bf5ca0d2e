#pragma once
// The score bank and the coin bank of a framework game: persistent single instances
// on the objects "ScoreManager" and "CoinManager" (the names are the game's), each
// game with its own stored keys. Each game names its own:
//   using ScoreManagerbran = framework::ScoreBank<Branches>;
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefs.h"
#include "framework/GameConfig.h"
#include "framework/Singleton.h"

namespace framework {

template <class Game>
class ScoreBank final : public engine::Component {
public:
    static inline engine::Ref<ScoreBank> Instance;
    // The new Score after every AddScore.
    static inline engine::Event<int> ScoreUpdated;
    // The new HighScore after it rose.
    static inline engine::Event<int> HighscoreUpdated;

    // The current game's score, the best (as last read or written) and whether the
    // last score change raised the best.
    int Score = 0;
    int HighScore = 0;
    bool HasNewHighScore = false;

    // Read at once, so components that start before the bank see the stored values.
    void Awake() override {
        if (ClaimPersistentInstance(Instance, this)) Reset();
    }
    void Start() override { Reset(); }

    // Score 0, the stored best, no new best. Raises nothing.
    void Reset() {
        Score = 0;
        HighScore = engine::Prefs::GetInt(Game::config.highScoreKey, 0);
        HasNewHighScore = false;
    }

    // Adds points; a new best is stored at once, not at the game's end.
    void AddScore(int amount) {
        Score += amount;
        ScoreUpdated.Raise(Score);
        if (Score > HighScore) {
            UpdateHighScore(Score);
            HasNewHighScore = true;
        } else {
            HasNewHighScore = false;
        }
    }

    // Stores a best that beats the current one.
    void UpdateHighScore(int newHighScore) {
        if (newHighScore <= HighScore) return;
        HighScore = newHighScore;
        engine::Prefs::SetInt(Game::config.highScoreKey, HighScore);
        HighscoreUpdated.Raise(HighScore);
    }
};

template <class Game>
class CoinBank final : public engine::Component {
public:
    static inline engine::Ref<CoinBank> Instance;
    static inline engine::Event<int> CoinsUpdated;

    // The total while none is stored (set in the scene).
    int initialCoins = 0;
    // The coin total; equals the stored one after every change.
    int Coins = 0;

    void Awake() override {
        if (ClaimPersistentInstance(Instance, this)) Reset();
    }
    void Start() override { Reset(); }

    void Reset() { Coins = engine::Prefs::GetInt(Game::config.coinKey, initialCoins); }

    void AddCoins(int amount) {
        Coins += amount;
        engine::Prefs::SetInt(Game::config.coinKey, Coins);
        CoinsUpdated.Raise(Coins);
    }
    // Unchecked: callers make sure the balance covers it.
    void RemoveCoins(int amount) { AddCoins(-amount); }
};

}  // namespace framework
