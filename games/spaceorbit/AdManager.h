#pragma once
// The game's own ads through the plugin stand-in: initialised once when it starts,
// with the bottom banner "defaultBanner" and an interstitial loaded for later. It
// lives once per run: the copy in a reloaded level destroys itself at once, so a new
// level neither initialises again nor adds a second set of handlers.
#include <string>

#include "engine/core/Event.h"
#include "framework/standalone/LiveComponent.h"
#include "games/spaceorbit/AdmobPlugin.h"

namespace games::spaceorbit {

class AdManager final : public framework::standalone::LiveComponent<AdManager> {
public:
    // Ad unit identifiers, set in the scene; the defaults are the network's test units.
    std::string admobBannerID = "ca-app-pub-3940256099942544/6300978111";
    std::string admobInterstitialID = "ca-app-pub-3940256099942544/1033173712";
    std::string admobVideoID = "ca-app-pub-3940256099942544/5224354917";
    AdmobPlugin* ad = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the interstitial when one is ready ("Request for Full AD." either way).
    void ShowInterstitial();

    void onInterstitialEvent(const std::string& eventName, const std::string& msg);
    void onBannerEvent(const std::string& eventName, const std::string& msg);
    void onRewardedVideoEvent(const std::string& eventName, const std::string& msg);
    void onNativeBannerEvent(const std::string& eventName, const std::string& msg);

private:
    engine::EventToken interstitialToken_ = 0, bannerToken_ = 0, videoToken_ = 0, nativeToken_ = 0;
};

}  // namespace games::spaceorbit
