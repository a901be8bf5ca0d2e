/*
 * Simulates banners and interstitials as small state machines driven by the game clock. LoadAd
 * marks an ad as Loading and records a due time, and a later Tick settles it, so Show on an
 * interstitial does nothing before then. The network holds banners and pending loads weakly;
 * shown_ is its one owning pointer to an ad. Ads hold the network weakly too and lock it when they
 * need it. Opening and closing events go through the main-thread queue, while load results are
 * raised directly inside Tick.
 */
#include "engine/services/AdNetwork.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {
namespace {
// Pixels per density-independent unit: the screen taken as 360 units wide.
float Density() { return float(Screen::width()) / 360.0f; }

const char* Name(AdFill fill) {
    switch (fill) {
        case AdFill::Loads: return "loads";
        case AdFill::Fails: return "fails";
        default: return "never";
    }
}
}  // namespace

// ---- banner ------------------------------------------------------------------

void BannerView::LoadAd(const AdRequest&) {
    if (state_ == State::Destroyed) {
        Log::Message("BannerView.LoadAd (destroyed: nothing loaded)");
        return;
    }
    Log::Message("BannerView.LoadAd");
    auto network = network_.lock();
    // Loading again takes a visible banner off screen: IsOnScreen is false until the next Tick
    // fills it.
    state_ = State::Loading;
    // The stand-in always has a banner: it fills at the next frame start.
    loadDue_ = network ? network->now_ : 0;
}

void BannerView::Show() {
    if (state_ == State::Destroyed) {
        Log::Message("BannerView.Show (destroyed: nothing shown)");
        return;
    }
    Log::Message("BannerView.Show");
    // Only the flag changes, so the choice also holds across a load: a banner hidden while Loading
    // stays off screen when it fills, until Show.
    hidden_ = false;
}

void BannerView::Hide() {
    Log::Message(state_ == State::Destroyed ? "BannerView.Hide (destroyed)" : "BannerView.Hide");
    hidden_ = true;
}

void BannerView::Destroy() {
    Log::Message(state_ == State::Destroyed ? "BannerView.Destroy (already destroyed)" : "BannerView.Destroy");
    state_ = State::Destroyed;
}

// On a 1080 pixel wide screen a unit is 3 pixels, so a 320 x 50 banner becomes 960 x 150 with its
// left edge at (1080 - 960) / 2 = 60.
AdRect BannerView::Rect() const {
    float d = Density();
    float w = float(size_.width) * d, h = float(size_.height) * d;
    return {(float(Screen::width()) - w) / 2, 0, w, h};
}

// ---- interstitial ------------------------------------------------------------

void InterstitialAd::LoadAd(const AdRequest&) {
    auto network = network_.lock();
    if (state_ == State::Destroyed || !network) {
        Log::Message("InterstitialAd.LoadAd (destroyed: nothing loaded)");
        return;
    }
    // One object is shown at most once; a Failed ad passes this test and may load again.
    if (state_ == State::Showing || state_ == State::Closed) {
        Log::Message("InterstitialAd.LoadAd (already shown: nothing loaded)");
        return;
    }
    Log::Message("InterstitialAd.LoadAd");
    state_ = State::Loading;
    // The answer and delay are fixed per load here, so changing the behaviour later leaves this
    // load alone. Started at clock 10 with a delay of 2, it settles at the first Tick with now at
    // 12 or more.
    fill_ = network->fill_;
    loadDue_ = network->now_ + network->loadSeconds_;
    network->loading_.push_back(weak_from_this());
}

bool InterstitialAd::IsLoaded() const {
    bool loaded = state_ == State::Loaded;
    Log::Message(loaded ? "InterstitialAd.IsLoaded true" : "InterstitialAd.IsLoaded false");
    return loaded;
}

void InterstitialAd::Show() {
    auto network = network_.lock();
    if (state_ != State::Loaded || !network) {
        Log::Message("InterstitialAd.Show (not loaded: nothing shown)");
        return;
    }
    // The refused ad stays Loaded, so it can still be shown once the screen is free.
    if (network->shown_) {
        Log::Message("InterstitialAd.Show (another ad is on screen: nothing shown)");
        return;
    }
    Log::Message("InterstitialAd.Show");
    state_ = State::Showing;
    ++network->interstitialsShown_;
    // Owning the ad from here keeps the card up even if the app drops its own pointer.
    network->shown_ = shared_from_this();
    network->Deliver(network->shown_, &InterstitialAd::OnAdOpening);
}

// This also cancels a pending load, since Tick skips and drops ads that are no longer Loading. An
// ad destroyed while showing leaves the screen without OnAdClosed being posted.
void InterstitialAd::Destroy() {
    Log::Message("InterstitialAd.Destroy");
    if (state_ == State::Showing) {
        // The card goes with it.
        if (auto network = network_.lock(); network && network->shown_.get() == this) network->shown_.reset();
    }
    state_ = State::Destroyed;
}

// ---- network -----------------------------------------------------------------

AdNetwork::AdNetwork(MainThreadQueue& mainThread, const Settings& settings)
    : mainThread_(mainThread), fill_(settings.interstitialFill), loadSeconds_(settings.interstitialLoadSeconds) {}

void AdNetwork::Initialize(std::function<void()> onComplete) {
    Log::Message("AdNetwork.Initialize");
    ++initializeCalls_;
    // The callback moves into the queued task, so it runs after this call has returned; an empty
    // one is allowed.
    mainThread_.Post([onComplete = std::move(onComplete)] {
        Log::Message("AdNetwork.InitializeComplete");
        if (onComplete) onComplete();
    });
}

std::shared_ptr<BannerView> AdNetwork::CreateBanner(std::string_view, AdSize size, AdPosition position) {
    LogMessage("BannerView.Create {}x{} bottom", size.width, size.height);
    ++bannersCreated_;
    auto banner = std::make_shared<BannerView>();
    banner->network_ = weak_from_this();
    banner->size_ = size;
    banner->position_ = position;
    // Released banners are pruned only here. Appending afterwards keeps the list in creation
    // order, which VisibleBanner relies on.
    std::erase_if(banners_, [](auto& b) { return b.expired(); });
    banners_.push_back(banner);
    return banner;
}

std::shared_ptr<InterstitialAd> AdNetwork::CreateInterstitial(std::string_view) {
    Log::Message("InterstitialAd.Create");
    ++interstitialsCreated_;
    auto ad = std::make_shared<InterstitialAd>();
    // This stays empty unless the AdNetwork itself is owned by a shared_ptr; LoadAd and Show would
    // then find no network and do nothing.
    ad->network_ = weak_from_this();
    return ad;
}

void AdNetwork::SetInterstitialBehaviour(AdFill fill, double seconds) {
    LogMessage("AdNetwork: interstitials {} after {} s", Name(fill), seconds);
    fill_ = fill;
    // A negative delay counts as 0, which makes the load due at the next Tick.
    loadSeconds_ = std::max(0.0, seconds);
}

// Walks backwards because new banners are appended. A newer banner that is hidden or still loading
// does not mask an older visible one.
std::shared_ptr<const BannerView> AdNetwork::VisibleBanner() const {
    for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
        if (auto b = it->lock(); b && b->IsOnScreen()) return b;
    return nullptr;
}

AdRect AdNetwork::InterstitialCardRect() const { return {0, 0, float(Screen::width()), float(Screen::height())}; }

// On a 1080 x 1920 screen the side is 144 and the margin 48, giving x = 888 and y = 1728, measured
// from the bottom left.
AdRect AdNetwork::InterstitialCloseButtonRect() const {
    float d = Density(), side = 48 * d, margin = 16 * d;
    return {float(Screen::width()) - margin - side, float(Screen::height()) - margin - side, side, side};
}

void AdNetwork::Close() {
    if (!shown_) {
        Log::Message("InterstitialAd.Close (nothing on screen)");
        return;
    }
    Log::Message("InterstitialAd.Close");
    shown_->state_ = InterstitialAd::State::Closed;
    // The event is queued, so shown_ is already empty when listeners run and they can show another
    // ad. The queue holds the ad weakly: if shown_ was its last owner, the event is dropped.
    Deliver(shown_, &InterstitialAd::OnAdClosed);
    shown_.reset();
}

void AdNetwork::Deliver(std::weak_ptr<InterstitialAd> ad, Event<> InterstitialAd::*event) {
    mainThread_.Post([ad = std::move(ad), event] {
        if (auto a = ad.lock()) (a.get()->*event).Raise();
    });
}

void AdNetwork::Tick(double now) {
    // Set before any listener runs, so a load started from one counts its delay from this frame.
    now_ = now;
    for (auto& weak : banners_)
        if (auto b = weak.lock(); b && b->state_ == BannerView::State::Loading && b->loadDue_ <= now) {
            b->state_ = BannerView::State::Loaded;
            Log::Message("BannerView: loaded");
        }
    // A load may start another from its listeners, appended past the loads this tick
    // walks; by index, since appending may move them. No copy: an idle tick allocates
    // nothing.
    for (size_t i = 0, n = loading_.size(); i < n; ++i) {
        // The locked pointer keeps the ad alive while its listeners run, even if one of them
        // releases it.
        auto ad = loading_[i].lock();
        if (!ad || ad->state_ != InterstitialAd::State::Loading || ad->fill_ == AdFill::Never || ad->loadDue_ > now)
            continue;
        if (ad->fill_ == AdFill::Loads) {
            // The state changes before the event, so an OnAdLoaded listener can call Show at once.
            ad->state_ = InterstitialAd::State::Loaded;
            Log::Message("InterstitialAd: loaded");
            ad->OnAdLoaded.Raise();
        } else {
            ad->state_ = InterstitialAd::State::Failed;
            Log::Message("InterstitialAd: failed to load");
            ad->OnAdFailedToLoad.Raise("no fill");
        }
    }
    // Erasing waits until the walk is over so its indices stay valid. Loads not yet due, those
    // that never answer and those started by listeners are still Loading and stay.
    std::erase_if(loading_, [](auto& weak) {
        auto ad = weak.lock();
        return !ad || ad->state_ != InterstitialAd::State::Loading;
    });
}

}  // namespace engine
