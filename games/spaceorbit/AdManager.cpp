/*
 * Owns the app's link to the AdMob plugin and survives scene loads as a single instance. Start
 * subscribes to the four event channels, initialises the plugin, shows a bottom banner and loads a
 * first interstitial. Showing and closing then form a cycle, as each closed interstitial loads its
 * successor.
 */
#include "games/spaceorbit/AdManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace games::spaceorbit {

void AdManager::Awake() {
    // A second copy, such as one from a reloaded scene, removes itself and returns at once,
    // leaving the live instance untouched.
    if (AdManager* live = instance.Get(); live && live != this) {
        engine::DestroyNow(&sceneObject());
        return;
    }
    instance = this;
    engine::KeepAcrossLoads(&sceneObject());
}

void AdManager::Start() {
    ad = &AdmobPlugin::Instance();
    // Handlers are added before InitAdmob so that events raised during initialisation reach them.
    // The lambdas capture this, so the tokens are kept for removal in OnDestroy.
    interstitialToken_ = ad->interstitialEventHandler.Add(
        [this](const std::string& e, const std::string& m) { onInterstitialEvent(e, m); });
    bannerToken_ = ad->bannerEventHandler.Add([this](const std::string& e, const std::string& m) { onBannerEvent(e, m); });
    videoToken_ = ad->rewardedVideoEventHandler.Add(
        [this](const std::string& e, const std::string& m) { onRewardedVideoEvent(e, m); });
    nativeToken_ = ad->nativeBannerEventHandler.Add(
        [this](const std::string& e, const std::string& m) { onNativeBannerEvent(e, m); });
    ad->InitAdmob(admobBannerID, admobInterstitialID);
    engine::Log::Message("Admob Inited.");
    ad->ShowBannerRelative(AdmobPlugin::BannerSize::Banner, AdmobPlugin::BannerPosition::BottomCenter, 0,
                           "defaultBanner");
    ad->LoadInterstitial();
}

void AdManager::OnDestroy() {
    // Still null when Start never ran, as for a copy discarded in Awake; there is nothing to
    // unsubscribe then.
    if (!ad) return;
    ad->interstitialEventHandler.Remove(interstitialToken_);
    ad->bannerEventHandler.Remove(bannerToken_);
    ad->rewardedVideoEventHandler.Remove(videoToken_);
    ad->nativeBannerEventHandler.Remove(nativeToken_);
}

void AdManager::ShowInterstitial() {
    engine::Log::Message("Request for Full AD.");
    // A request made before loading has finished is dropped, not queued.
    if (ad && ad->IsInterstitialReady()) ad->ShowInterstitial();
}

void AdManager::onInterstitialEvent(const std::string& eventName, const std::string& msg) {
    engine::LogMessage("handler onAdmobEvent---{}   {}", eventName, msg);
    // An interstitial is shown only when asked for; a closed one makes room for the next.
    if (eventName == AdmobPlugin::kOnAdClosed && ad) ad->LoadInterstitial();
}

void AdManager::onBannerEvent(const std::string& eventName, const std::string& msg) {
    engine::LogMessage("handler onAdmobBannerEvent---{}   {}", eventName, msg);
}

void AdManager::onRewardedVideoEvent(const std::string& eventName, const std::string& msg) {
    engine::LogMessage("handler onRewardedVideoEvent---{}   {}", eventName, msg);
}

void AdManager::onNativeBannerEvent(const std::string& eventName, const std::string& msg) {
    engine::LogMessage("handler onAdmobNativeBannerEvent---{}   {}", eventName, msg);
}

}  // namespace games::spaceorbit
