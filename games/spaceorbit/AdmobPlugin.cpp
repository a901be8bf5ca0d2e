/*
 * Keeps the ad state in a few flags and answers each request by raising events within the call.
 * InitAdmob has to come first: until then, showing a banner or loading an interstitial does
 * nothing.
 */
#include "games/spaceorbit/AdmobPlugin.h"

#include <utility>

namespace games::spaceorbit {

AdmobPlugin& AdmobPlugin::Instance() {
    static AdmobPlugin plugin;
    return plugin;
}

void AdmobPlugin::InitAdmob(std::string bannerId, std::string interstitialId) {
    bannerId_ = std::move(bannerId);
    interstitialId_ = std::move(interstitialId);
    initialised_ = true;
}

void AdmobPlugin::ShowBannerRelative(BannerSize, BannerPosition, int, std::string name) {
    if (!initialised_) return;
    bannerName_ = std::move(name);
    bannerEventHandler.Raise(std::string(kOnAdLoaded), bannerName_);
}

void AdmobPlugin::LoadInterstitial() {
    if (!initialised_) return;
    interstitialReady_ = true;
    interstitialEventHandler.Raise(std::string(kOnAdLoaded), interstitialId_);
}

void AdmobPlugin::ShowInterstitial() {
    if (!interstitialReady_) return;
    // Cleared before the events go out, so if a handler loads the next interstitial while they are
    // raised, that load is kept.
    interstitialReady_ = false;
    ++interstitialsShown_;
    interstitialEventHandler.Raise(std::string(kOnAdShowed), interstitialId_);
    interstitialEventHandler.Raise(std::string(kOnAdClosed), interstitialId_);
}

}  // namespace games::spaceorbit
