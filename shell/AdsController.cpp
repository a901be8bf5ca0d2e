/*
 * Owns the interstitial and the banner of the single ad service. Awake keeps the first instance
 * and destroys later copies; Start initializes the network, then creates and loads both ads.
 * ShowBanner shows the interstitial and ShowBanner1 the banner, until DestroyBanner ends it.
 * FindAdService looks the component up by its object's name.
 */
#include "shell/AdsController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"

namespace shell {

void AdsController::Awake() {
    // The launcher's copy dies at once on every later visit: the first one stays.
    if (instance_ && instance_.Get() != this) {
        engine::DestroyNow(&sceneObject());
        return;
    }
    instance_ = this;
    engine::KeepAcrossLoads(&sceneObject());
}

void AdsController::Start() {
    // The completion callback is empty: both requests go out right after this call without waiting
    // for it.
    engine::Services().ads().Initialize([] {});
    RequestInterstitial();
    RequestBanner();
}

void AdsController::RequestInterstitial() {
    auto& services = engine::Services();
    interstitial_ = services.ads().CreateInterstitial(services.settings().interstitialAdUnitId);
    interstitial_->LoadAd(engine::AdRequest::Default());
}

void AdsController::RequestBanner() {
    auto& services = engine::Services();
    bannerView_ = services.ads().CreateBanner(services.settings().bannerAdUnitId, engine::AdSize::Banner(),
                                              engine::AdPosition::Bottom);
    bannerView_->LoadAd(engine::AdRequest::Default());
}

void AdsController::ShowBanner() {
    if (!interstitial_) return;  // not started yet
    if (interstitial_->IsLoaded()) {
        interstitial_->Show();
        engine::Log::Message("AdsOk");
    }
    // Replaces interstitial_ whether or not it was shown, so the next call works with a new ad
    // object.
    RequestInterstitial();
}

void AdsController::ShowBanner1() {
    // After DestroyBanner nothing brings a banner back; say nothing was shown.
    if (!bannerView_ || bannerView_->state() == engine::BannerView::State::Destroyed) return;
    bannerView_->Show();
    engine::Log::Message("BannerOk");
}

void AdsController::DestroyBanner() {
    // The pointer is kept after the view is destroyed, which is why ShowBanner1 tests the view's
    // state as well as null.
    if (bannerView_) bannerView_->Destroy();
}

AdsController* FindAdService() {
    engine::SceneObject* object = engine::SceneObject::Find(kAdsControllerObject);
    return object ? object->GetComponent<AdsController>() : nullptr;
}

}  // namespace shell
