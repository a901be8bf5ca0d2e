#pragma once
// The stand-in ad network: the few operations the app uses of a mobile ad SDK, each
// logged as one line naming the call ("BannerView.Show"). Nothing is fetched: a banner
// fills at the next frame start; an interstitial loads after a set delay, fails, or
// never answers, as the settings (or a test) choose. What the screen should show is
// exposed for the window to draw: the banner as a 320 x 50 strip at the bottom, a
// shown interstitial as a full-screen card with a close button.
//
// Everything here runs on the main thread; the SDK's callbacks (initialisation
// complete, ad opened, ad closed) are delivered at a frame start, as a real SDK posts
// them. Ad unit identifiers are configuration values and are never logged.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/services/Settings.h"

namespace engine {

class MainThreadQueue;
class AdNetwork;

// The default ad request: no targeting, no extras.
struct AdRequest {
    static AdRequest Default() { return {}; }
};

// An ad size in density-independent units (the SDK's standard banner: 320 x 50).
struct AdSize {
    int width = 320;
    int height = 50;
    static constexpr AdSize Banner() { return {320, 50}; }
};

enum class AdPosition { Bottom };

// A rectangle on the screen in pixels, origin at the bottom left.
struct AdRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// A banner view. Once loaded it is on screen unless hidden; Destroy removes it for good
// (later calls are logged and do nothing).
class BannerView {
public:
    enum class State { Created, Loading, Loaded, Destroyed };

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    State state() const { return state_; }
    bool hidden() const { return hidden_; }
    // Loaded, not hidden, not destroyed.
    bool IsOnScreen() const { return state_ == State::Loaded && !hidden_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    // Where the strip is drawn: centred at the bottom edge, 320 x 50 units of a screen
    // 360 units wide (a typical phone held upright).
    AdRect Rect() const;

private:
    friend class AdNetwork;
    std::weak_ptr<AdNetwork> network_;
    AdSize size_;
    AdPosition position_ = AdPosition::Bottom;
    State state_ = State::Created;
    bool hidden_ = false;
    double loadDue_ = 0;
};

// A full-screen interstitial: load it, ask whether it is loaded, show it once.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
public:
    enum class State { Created, Loading, Loaded, Failed, Showing, Closed, Destroyed };

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;  // the reason
    Event<> OnAdOpening;
    Event<> OnAdClosed;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    // Shows a loaded ad over the whole screen until its close button is pressed
    // (AdNetwork::Close); anything else is logged and shows nothing.
    void Show();
    void Destroy();

    State state() const { return state_; }

private:
    friend class AdNetwork;
    std::weak_ptr<AdNetwork> network_;
    State state_ = State::Created;
    double loadDue_ = 0;
    AdFill fill_ = AdFill::Loads;
};

class AdNetwork : public std::enable_shared_from_this<AdNetwork> {
public:
    AdNetwork(MainThreadQueue& mainThread, const Settings& settings);

    // Starts the SDK; onComplete runs at the next frame start.
    void Initialize(std::function<void()> onComplete);
    std::shared_ptr<BannerView> CreateBanner(std::string_view adUnitId, AdSize size, AdPosition position);
    std::shared_ptr<InterstitialAd> CreateInterstitial(std::string_view adUnitId);

    // How interstitial loads started from now on answer: after `seconds` (unscaled
    // game clock), loaded or failed; or never.
    void SetInterstitialBehaviour(AdFill fill, double seconds);
    AdFill interstitialFill() const { return fill_; }
    double interstitialLoadSeconds() const { return loadSeconds_; }

    // What the screen shows. The banner on screen (the newest, if several), or null.
    std::shared_ptr<const BannerView> VisibleBanner() const;
    // The interstitial on screen, or null.
    std::shared_ptr<const InterstitialAd> ShownInterstitial() const { return shown_; }
    bool InterstitialShowing() const { return shown_ != nullptr; }
    // The card covers the whole screen; its close button sits in the top right corner.
    AdRect InterstitialCardRect() const;
    AdRect InterstitialCloseButtonRect() const;
    // The card's close button: closes the shown interstitial (nothing when none).
    void Close();

    // How often each call was made in this run (for tests and --dump output).
    int initializeCalls() const { return initializeCalls_; }
    int bannersCreated() const { return bannersCreated_; }
    int interstitialsCreated() const { return interstitialsCreated_; }
    int interstitialsShown() const { return interstitialsShown_; }

    // Main thread, each frame start, with the unscaled game clock: finishes due loads.
    void Tick(double now);

private:
    friend class BannerView;
    friend class InterstitialAd;
    void Deliver(std::weak_ptr<InterstitialAd> ad, Event<> InterstitialAd::*event);

    MainThreadQueue& mainThread_;
    double now_ = 0;
    AdFill fill_ = AdFill::Loads;
    double loadSeconds_ = 2;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::vector<std::weak_ptr<InterstitialAd>> loading_;
    std::shared_ptr<InterstitialAd> shown_;  // kept alive while on screen
    int initializeCalls_ = 0, bannersCreated_ = 0, interstitialsCreated_ = 0, interstitialsShown_ = 0;
};

}  // namespace engine
