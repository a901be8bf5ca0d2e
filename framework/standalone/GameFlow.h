#pragma once
// The game-over and restart flow every stand-alone game shares: the launcher's ad
// service found by its object name when the game starts and asked for an interstitial
// when a game is lost, the game's scene reloaded to play again, the way back to the
// launcher, and the best score kept under the game's own key.
//
//   ads = shell::FindAdService();                         // in the controller's Start
//   framework::standalone::ShowGameOverAd(ads);           // when the game is lost
//   framework::standalone::RestartScene(kBuildIndex);     // or RestartScene("SceneName")
//   framework::standalone::BackToLauncher();
#include <string_view>

#include "engine/core/Ref.h"
#include "shell/AdsController.h"

namespace framework::standalone {

// A lost game shows the interstitial (the service's ShowBanner), when there is a service.
void ShowGameOverAd(const engine::Ref<shell::AdsController>& ads);

// Plays again: reloads the game's scene at the end of this frame, by build index or by
// scene name (each game uses the one its restart names).
void RestartScene(int buildIndex);
void RestartScene(std::string_view sceneName);

// Leaves for the launcher at the end of this frame, with the time scale back to 1 so a
// game left from its pause panel does not leave the app frozen.
void BackToLauncher();

// The best score ever, stored under the game's key. The key and the int format are
// players' saved progress. A game that used to share a best with others gets a key of
// its own, seeded once from the shared key the first time it is read:
//
//   constexpr BestScore kBest{"RIM_BESTSCORE", "_BESTSCORE"};
class BestScore {
public:
    explicit constexpr BestScore(const char* key, const char* seedKey = nullptr) : key_(key), seedKey_(seedKey) {}

    // 0 when nothing is stored yet (under the key or the seed key).
    int Get() const;
    void Set(int value) const;
    // Stores `score` when it beats the best (so a first game of 0 stores nothing);
    // returns the best after it.
    int Submit(int score) const;

    const char* key() const { return key_; }

private:
    // Copies the seed key's value under the key when the key is absent.
    void Seed() const;

    const char* key_;
    const char* seedKey_;
};

}  // namespace framework::standalone
