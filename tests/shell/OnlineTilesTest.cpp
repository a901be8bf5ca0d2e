// The launcher's online tiles: hidden until the app has been online, each shown (and
// remembered) once its page has really loaded.
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "shell/CheckOnline.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

using services_test::LocalHttpServer;
using services_test::Route;
using shell_test::ShellTest;

// `key` is the preference that remembers the tile, `field` the CheckOnline member holding its
// object, and `delay` the game seconds from the connectivity answer to its timer.
struct Tile { const char* key; engine::Ref<engine::SceneObject> shell::CheckOnline::*field; float delay; };
// Kept in order of rising delay, because the reveal test walks the table while game time only
// moves forward.
const Tile kTiles[] = {
    {"Game1", &shell::CheckOnline::Game1, 4}, {"Game", &shell::CheckOnline::Game, 7},
    {"Game2", &shell::CheckOnline::Game2, 11}, {"Game3", &shell::CheckOnline::Game3, 14}};

class OnlineTilesTest : public ShellTest {
protected:
    // Looked up on each call, since a restart or scene load replaces the component.
    shell::CheckOnline* Online() const { return engine::FindObjectOfType<shell::CheckOnline>(); }
    // Needs the launcher scene to be loaded. A tile whose object is gone counts as not shown.
    bool Shown(const Tile& t) const {
        engine::SceneObject* tile = (Online()->*t.field).Get();
        return tile && tile->activeSelf();
    }
    // 0 stands for a tile never revealed. The flag is a preference, so it outlives Restart, which
    // keeps the data folder.
    int Flag(const Tile& t) const { return engine::Prefs::GetInt(t.key, 0); }
    // Loads the launcher and waits for the connectivity answer; returns its game time.
    float OpenAndWaitFor(const char* answer) {
        // Uses Load and not OpenLauncher, whose extra second of game time would blur the starting
        // point the timers are measured from.
        EXPECT_TRUE(game.Load("Menu"));
        EXPECT_TRUE(RunUntil([&] { return engine::Log::Contains(answer); })) << answer;
        return engine::Time::GameTime();
    }
};

TEST_F(OnlineTilesTest, OfflineShowsNoTileAndLoadsNothing) {
    float t0 = OpenAndWaitFor("NoInternet");
    EXPECT_FALSE(engine::Log::Contains("OnInternet"));
    // Longer than the last delay of 14 seconds, so each timer would have had its chance to fire.
    game.RunSeconds(15);
    for (const Tile& t : kTiles) {
        EXPECT_FALSE(Shown(t)) << t.key;
        EXPECT_EQ(Flag(t), 0) << t.key;
    }
    EXPECT_FALSE(engine::Log::Contains("WebView.LoadUrl")) << "at " << t0;
}

TEST_F(OnlineTilesTest, OnlineRevealsEachTileWhenItsTimerFiresAndItsPageHasLoaded) {
    LocalHttpServer server({{"/probe", Route{200, "ok"}},
                            {"/game1", Route{200, "<html>one</html>"}},
                            {"/game2", Route{200, "<html>two</html>"}},
                            {"/game3", Route{200, "<html>three</html>"}},
                            {"/game4", Route{200, "<html>four</html>"}}});
    // The address must be set before the launcher loads, because it probes the connection as it
    // starts.
    PointServicesAt("http://127.0.0.1:" + std::to_string(server.port()));
    float t0 = OpenAndWaitFor("OnInternet");
    for (const Tile& t : kTiles) {
        // Runs to 0.2 seconds before the timer, counted from t0, so frames spent waiting for the
        // previous page are not added twice. With t0 = 1, the tile with delay 7 is checked at 7.8.
        game.RunSeconds(t0 + t.delay - 0.2f - engine::Time::GameTime());
        EXPECT_FALSE(Shown(t)) << t.key << " before its timer";
        EXPECT_EQ(Flag(t), 0) << t.key << " before its timer";
        ASSERT_TRUE(RunUntil([&] { return Shown(t); })) << t.key;
        EXPECT_EQ(Flag(t), 1) << t.key;
        // The 2.5 seconds of slack also stay below the shortest gap between timers: the first tile
        // is up by 6.5, before the next check at 6.8.
        EXPECT_LT(engine::Time::GameTime() - t0, t.delay + 2.5f) << t.key << " loads soon after its timer";
    }
    // Later launches show them at once, even offline.
    Restart();
    // Restart points the services back at the closed port, so the tiles can be showing only
    // because of their stored flags.
    OpenAndWaitFor("NoInternet");
    for (const Tile& t : kTiles) EXPECT_TRUE(Shown(t)) << t.key << " after a restart";
}

TEST_F(OnlineTilesTest, APageThatFailsToLoadLeavesItsTileHiddenAndUnflagged) {
    LocalHttpServer server({{"/probe", Route{200, "ok"}}, {"/game1", Route{404, "gone"}}});
    PointServicesAt("http://127.0.0.1:" + std::to_string(server.port()));
    float t0 = OpenAndWaitFor("OnInternet");
    // One second past the first timer at 4 and still before the second at 7, so the failure
    // concerns the first tile.
    game.RunSeconds(t0 + 5 - engine::Time::GameTime());
    ASSERT_TRUE(RunUntil([&] { return engine::Log::Contains("WebView: load failed (HTTP status 404)"); }));
    EXPECT_FALSE(Shown(kTiles[0]));
    EXPECT_EQ(Flag(kTiles[0]), 0);
}

TEST_F(OnlineTilesTest, LeavingTheLauncherCancelsTheTimersThatHaveNotFired) {
    LocalHttpServer server({{"/probe", Route{200, "ok"}},
                            {"/game1", Route{200, "<html>one</html>"}},
                            {"/game2", Route{200, "<html>two</html>"}}});
    PointServicesAt("http://127.0.0.1:" + std::to_string(server.port()));
    float t0 = OpenAndWaitFor("OnInternet");
    game.RunSeconds(t0 + 4 - engine::Time::GameTime());
    ASSERT_TRUE(RunUntil([&] { return Flag(kTiles[0]) == 1; }));
    engine::SceneManager::LoadScene("WebView");
    game.RunFrames(2);
    // Taken after the scene change. WebView makes requests of its own, so the final check allows
    // the number to grow.
    int requests = server.requests();
    // From just after 4 seconds this reaches past 16, beyond the last timer at 14.
    game.RunSeconds(12);
    // Reads flags and not Shown, because the launcher's component is gone with its scene.
    for (const Tile& t : {kTiles[1], kTiles[2], kTiles[3]}) EXPECT_EQ(Flag(t), 0) << t.key;
    // The list scene's own loads ask for pages 1 and 2 only, never 3 or 4.
    for (const std::string& path : server.paths()) EXPECT_TRUE(path != "/game3" && path != "/game4") << path;
    EXPECT_GE(server.requests(), requests);
}

}  // namespace
