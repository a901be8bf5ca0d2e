#pragma once
// The app-information settings (links, support mail, frame rate) and the utility
// operations the in-game UI binds its buttons to.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "framework/Singleton.h"

namespace framework {

// A persistent single instance on the object "AppInfo"; all values set in the scene.
class AppInfo final : public engine::Component {
public:
    static inline engine::Ref<AppInfo> Instance;

    std::string APP_NAME = "Funfair";
    std::string APPSTORE_ID = "000000000", BUNDLE_ID = "com.funfair.arcade";
    std::string APPSTORE_LINK = "itms-apps://itunes.apple.com/app/id";
    std::string PLAYSTORE_LINK = "market://details?id=";
    std::string APPSTORE_SHARE_LINK = "https://itunes.apple.com/app/id";
    std::string PLAYSTORE_SHARE_LINK = "https://play.google.com/store/apps/details?id=";
    std::string APPSTORE_HOMEPAGE = "https://apps.apple.com/developer/funfair";
    std::string PLAYSTORE_HOMEPAGE = "https://play.google.com/store/apps/developer?id=Funfair";
    std::string FACEBOOK_ID = "funfair", TWITTER_NAME = "funfair";
    std::string SUPPORT_EMAIL = "support@funfair.example";
    std::string FACEBOOK_LINK = "https://facebook.com/", TWITTER_LINK = "https://twitter.com/";
    int targetFrameRate = 60;

    void Awake() override { ClaimPersistentInstance(Instance, this); }
    // Completes the links once, and sets the frame rate.
    void Start() override;

private:
    bool completed_ = false;
};

namespace utilities {
// Percent-escapes the text (letters, digits and "-_.~" stay), spaces as "%20".
std::string EscapeURL(std::string_view url);
// 0 .. length-1 shuffled (each position swapped with a uniform later-or-same one).
std::vector<int> GenerateShuffleIndices(int length);
void RateApp();
void OpenFacebookPage();
void OpenTwitterPage();
void ShowMoreGames();
void ContactUs();
void GoToScene(std::string_view sceneName);
// Waits this many real seconds, whatever the time scale.
engine::Routine CRWaitForRealSeconds(float seconds);
}  // namespace utilities

// The per-game utility class: the button sound is the game's own.
template <class Game>
struct Utilities {
    static void ButtonClickSound() {
        if (auto* sound = Game::SoundManager::Instance.Get()) sound->PlaySound(sound->button);
    }
};

}  // namespace framework
