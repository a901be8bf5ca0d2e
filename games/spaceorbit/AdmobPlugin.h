#pragma once
// A stand-in for the older event-based ad plugin this game drives directly: one shared
// instance, four event lists (banner, interstitial, rewarded video, native banner),
// each raised with an event name and a message. Ads "load" at once and "show" by
// raising their events; nothing is drawn and nothing leaves the device.
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace games::spaceorbit {

class AdmobPlugin {
public:
    // Event names the plugin raises.
    static constexpr std::string_view kOnAdLoaded = "onAdLoaded";
    static constexpr std::string_view kOnAdShowed = "onAdShowed";
    static constexpr std::string_view kOnAdClosed = "onAdClosed";

    enum class BannerSize { Banner };
    enum class BannerPosition { BottomCenter };

    using Handler = engine::Event<const std::string&, const std::string&>;
    Handler bannerEventHandler, interstitialEventHandler, rewardedVideoEventHandler, nativeBannerEventHandler;

    // The plugin's one instance for the run.
    static AdmobPlugin& Instance();

    void InitAdmob(std::string bannerId, std::string interstitialId);
    // Shows a banner of `size` at `position`, `margin` pixels in, known by `name`.
    void ShowBannerRelative(BannerSize size, BannerPosition position, int margin, std::string name);
    void LoadInterstitial();
    bool IsInterstitialReady() const { return interstitialReady_; }
    // Shows a loaded interstitial; the next one must be loaded again.
    void ShowInterstitial();

    bool initialised() const { return initialised_; }
    const std::string& bannerName() const { return bannerName_; }
    int interstitialsShown() const { return interstitialsShown_; }

private:
    bool initialised_ = false;
    bool interstitialReady_ = false;
    int interstitialsShown_ = 0;
    std::string bannerId_, interstitialId_, bannerName_;
};

}  // namespace games::spaceorbit
