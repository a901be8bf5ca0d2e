// The stand-in ad network: initialisation, the bottom banner, interstitial loads after
// a delay (or failing, or never), the full-screen card and its close button.
#include "engine/services/AdNetwork.h"

#include "engine/core/Application.h"
#include "tests/engine/services/ServicesTestSupport.h"

namespace {
using namespace engine;
using services_test::ServicesTest;

class Ads : public ServicesTest {
protected:
    AdNetwork& ads() { return services->ads(); }
    // Creates an ad with the configured unit and starts its load at once. Outcome and delay come
    // from SetInterstitialBehaviour, so tests that depend on them call that first. Listeners may
    // be added to the returned ad, since the answer comes in a later frame.
    std::shared_ptr<InterstitialAd> LoadInterstitial() {
        auto ad = ads().CreateInterstitial(services->settings().interstitialAdUnitId);
        ad->LoadAd(AdRequest::Default());
        return ad;
    }
};

TEST_F(Ads, InitialisationCompletesAtTheNextFrameStart) {
    int completed = 0;
    ads().Initialize([&] { ++completed; });
    EXPECT_EQ(completed, 0) << "the SDK answers later, never inside the call";
    rt->StepFrame();
    EXPECT_EQ(completed, 1);
    // More frames would reveal a callback that is run again at each frame start.
    rt->RunFrames(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ads().initializeCalls(), 1);
    EXPECT_TRUE(Log::Contains("AdNetwork.Initialize"));
    EXPECT_TRUE(Log::Contains("AdNetwork.InitializeComplete"));
}

TEST_F(Ads, InterstitialsAnswerAfterTheConfiguredDelay) {
    // Each row pairs a behaviour with the one event it may cause. Never causes neither, and its ad
    // has to remain in the Loading state for good.
    struct Case {
        AdFill fill;
        double seconds;
        bool loads, fails;
    } cases[] = {
        {AdFill::Loads, 2, true, false},
        {AdFill::Loads, 0, true, false},
        {AdFill::Fails, 1, false, true},
        {AdFill::Never, 1, false, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "fill " << int(c.fill) << " after " << c.seconds << " s");
        ads().SetInterstitialBehaviour(c.fill, c.seconds);
        auto ad = LoadInterstitial();
        int loaded = 0, failed = 0;
        ad->OnAdLoaded.Add([&] { ++loaded; });
        ad->OnAdFailedToLoad.Add([&](const std::string&) { ++failed; });
        // With no delay there is no time before the answer, so the early check is skipped. For a 2
        // s delay, 1.9 s pass without an event, and the 0.2 s below carry the clock to 2.1 s, past
        // the due time.
        if (c.seconds > 0) {
            rt->RunSeconds(c.seconds - 0.1);
            EXPECT_FALSE(ad->IsLoaded()) << "too early";
            EXPECT_EQ(loaded + failed, 0);
        }
        rt->RunSeconds(0.2);
        rt->RunSeconds(30);  // nothing changes later
        EXPECT_EQ(ad->IsLoaded(), c.loads);
        EXPECT_EQ(loaded, c.loads ? 1 : 0);
        EXPECT_EQ(failed, c.fails ? 1 : 0);
        EXPECT_EQ(ad->state(), c.loads ? InterstitialAd::State::Loaded
                               : c.fails ? InterstitialAd::State::Failed
                                         : InterstitialAd::State::Loading);
    }
}

// Listeners that start loads while the network answers others: several of them, so
// the list of loads grows (and moves) under the walk.
TEST_F(Ads, ALoadStartedByAListenerAnswersAtItsOwnDelay) {
    ads().SetInterstitialBehaviour(AdFill::Loads, 1);
    std::vector<std::shared_ptr<InterstitialAd>> first, started;
    for (int i = 0; i < 3; ++i) first.push_back(LoadInterstitial());
    for (auto& ad : first)
        ad->OnAdLoaded.Add([&] {
            // Three ads start four loads each, which makes the 12 expected below. The one second
            // delay still applies, counted from the moment each load starts.
            for (int j = 0; j < 4; ++j) started.push_back(LoadInterstitial());
        });
    // The first loads are due at 1 s and the ones they start at about 2 s. Stopping at 1.1 s
    // separates the two groups, and the second run ends at 2.2 s, when both are done.
    rt->RunSeconds(1.1);
    for (auto& ad : first) EXPECT_TRUE(ad->IsLoaded());
    ASSERT_EQ(started.size(), 12u);
    for (auto& ad : started) EXPECT_FALSE(ad->IsLoaded()) << "not in the tick that started it";
    rt->RunSeconds(1.1);
    for (auto& ad : started) EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(Ads, AShownInterstitialCoversTheScreenUntilItsCloseButton) {
    ads().SetInterstitialBehaviour(AdFill::Loads, 0.5);
    auto ad = LoadInterstitial();
    std::vector<std::string> events;
    ad->OnAdOpening.Add([&] { events.push_back("opened"); });
    ad->OnAdClosed.Add([&] { events.push_back("closed"); });
    rt->RunSeconds(1);
    ASSERT_TRUE(ad->IsLoaded());

    ad->Show();
    EXPECT_TRUE(ads().InterstitialShowing());
    EXPECT_FALSE(ad->IsLoaded()) << "an interstitial shows once";
    EXPECT_EQ(ads().interstitialsShown(), 1);
    // Ad rectangles are measured from the bottom left corner with y going up, so a larger y is
    // nearer the top. The last two checks keep the whole button inside the card.
    AdRect card = ads().InterstitialCardRect(), close = ads().InterstitialCloseButtonRect();
    EXPECT_EQ(card.x, 0);
    EXPECT_EQ(card.y, 0);
    EXPECT_EQ(card.width, float(Screen::width()));
    EXPECT_EQ(card.height, float(Screen::height()));
    EXPECT_GT(close.x, card.width / 2) << "right half";
    EXPECT_GT(close.y, card.height / 2) << "top half";
    EXPECT_LE(close.x + close.width, card.width);
    EXPECT_LE(close.y + close.height, card.height);

    ad->Show();  // a second show of the same ad shows nothing
    EXPECT_EQ(ads().interstitialsShown(), 1);
    EXPECT_TRUE(Log::Contains("InterstitialAd.Show (not loaded: nothing shown)"));

    // The caller may drop its handle (it requests the next ad): the card stays up.
    ad.reset();
    // Events are read only after a frame step, here and after Close, so the test does not rely on
    // listeners running inside the call.
    rt->StepFrame();
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
    EXPECT_TRUE(ads().InterstitialShowing());
    // Taken while the card is up. The test's own handle is gone, and after Close this one is
    // needed to read the final state.
    auto shown = ads().ShownInterstitial();
    ads().Close();
    EXPECT_FALSE(ads().InterstitialShowing());
    rt->StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_EQ(shown->state(), InterstitialAd::State::Closed);
    ads().Close();  // nothing on screen: logged, harmless
    EXPECT_TRUE(Log::Contains("InterstitialAd.Close (nothing on screen)"));
}

TEST_F(Ads, AnInterstitialStillLoadingShowsNothing) {
    ads().SetInterstitialBehaviour(AdFill::Loads, 5);
    auto ad = LoadInterstitial();
    // One second into a five second load, so Show meets an ad that is still pending.
    rt->RunSeconds(1);
    ad->Show();
    EXPECT_FALSE(ads().InterstitialShowing());
    EXPECT_EQ(ads().interstitialsShown(), 0);
    // Replacing the pending ad drops the old load; only the new one answers.
    auto next = LoadInterstitial();
    // The first ad was requested at 0 s and is due at 5 s, the second at 1 s and is due at 6 s.
    // Running on to 6.2 s covers both, and each load keeps its own schedule.
    rt->RunSeconds(5.2);
    EXPECT_TRUE(next->IsLoaded());
    EXPECT_TRUE(ad->IsLoaded()) << "the old handle still loads on its own schedule";
    EXPECT_EQ(ads().interstitialsCreated(), 2);
}

TEST_F(Ads, TheBannerIsAStripAtTheBottomUntilDestroyed) {
    auto banner = ads().CreateBanner(services->settings().bannerAdUnitId, AdSize::Banner(), AdPosition::Bottom);
    EXPECT_FALSE(ads().VisibleBanner()) << "not loaded yet";
    banner->LoadAd(AdRequest::Default());
    rt->StepFrame();
    ASSERT_EQ(ads().VisibleBanner().get(), banner.get()) << "a loaded banner shows itself";

    // 320 x 50 units of a 360-unit-wide screen, centred on the bottom edge.
    AdRect r = banner->Rect();
    // At a screen width of 720 pixels the scale is 2: the banner is 640 by 100 pixels, with 40
    // pixels left free on either side.
    const float scale = float(Screen::width()) / 360;
    EXPECT_FLOAT_EQ(r.width, 320 * scale);
    EXPECT_FLOAT_EQ(r.height, 50 * scale);
    EXPECT_FLOAT_EQ(r.x, (float(Screen::width()) - r.width) / 2);
    EXPECT_EQ(r.y, 0);

    // Hide and Show take effect at once; no frame is stepped before VisibleBanner is read.
    banner->Hide();
    EXPECT_FALSE(ads().VisibleBanner());
    banner->Show();
    EXPECT_TRUE(ads().VisibleBanner());
    banner->Destroy();
    EXPECT_FALSE(ads().VisibleBanner());
    banner->Show();  // after Destroy: logged, shows nothing, does not fail
    // A load on a live banner shows it after one frame, as above. Here the same load and frame
    // must leave the state at Destroyed.
    banner->LoadAd(AdRequest::Default());
    rt->StepFrame();
    EXPECT_FALSE(ads().VisibleBanner());
    EXPECT_EQ(banner->state(), BannerView::State::Destroyed);
    for (const char* line : {"BannerView.Create 320x50 bottom", "BannerView.LoadAd", "BannerView.Hide",
                             "BannerView.Show", "BannerView.Destroy", "BannerView.Show (destroyed: nothing shown)"})
        EXPECT_TRUE(Log::Contains(line)) << line;
    EXPECT_EQ(ads().bannersCreated(), 1);
}

TEST_F(Ads, AdUnitIdentifiersAreNeverLogged) {
    // An empty callback is accepted. The calls below take both kinds of ad through creation and
    // loading with unit names that are easy to search for in the log.
    ads().Initialize({});
    auto banner = ads().CreateBanner("unit-banner-123", AdSize::Banner(), AdPosition::Bottom);
    banner->LoadAd(AdRequest::Default());
    auto ad = ads().CreateInterstitial("unit-interstitial-456");
    ad->LoadAd(AdRequest::Default());
    rt->RunSeconds(3);
    ad->Show();
    for (auto& e : Log::Entries()) {
        EXPECT_EQ(e.text.find("unit-banner-123"), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find("unit-interstitial-456"), std::string::npos) << e.text;
    }
}
}  // namespace
