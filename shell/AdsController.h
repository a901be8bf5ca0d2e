#pragma once
// The app's one ad service: a full-screen interstitial and a bottom banner. It lives
// on the object "AdsController" of the launcher scene, survives every later load and
// exists once per run; callers find it by that object name.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class BannerView;
class InterstitialAd;
}  // namespace engine

namespace shell {

class AdsController final : public engine::Component {
public:
    // The one live ad service, or null.
    static AdsController* Instance() { return instance_.Get(); }

    void Awake() override;
    void Start() override;

    // Shows a loaded interstitial (logs "AdsOk"), then always requests the next one.
    void ShowBanner();
    // Shows the banner; logs "BannerOk".
    void ShowBanner1();
    // Removes the banner for the rest of the run.
    void DestroyBanner();

    const std::shared_ptr<engine::BannerView>& bannerView() const { return bannerView_; }
    const std::shared_ptr<engine::InterstitialAd>& interstitial() const { return interstitial_; }

private:
    void RequestInterstitial();
    void RequestBanner();

    static inline engine::Ref<AdsController> instance_;
    std::shared_ptr<engine::BannerView> bannerView_;
    std::shared_ptr<engine::InterstitialAd> interstitial_;
};

// The object the service lives on; games find the service by this name.
inline constexpr const char* kAdsControllerObject = "AdsController";
// The live ad service on that object; null when the game was opened without the
// launcher (the launcher makes it).
AdsController* FindAdService();

}  // namespace shell
