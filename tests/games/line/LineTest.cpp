// The Line scene, headless: the real "bordeline" scene driven by touches, keys and clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>
#include <string>

#include "engine/app/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Renderer.h"
#include "games/line/AnimateColors.h"
#include "games/line/BallScript.h"
#include "games/line/GameManager.h"
#include "games/line/LineManager.h"
#include "games/line/ObjectPool.h"
#include "games/line/Path.h"
#include "games/line/PlayerScript.h"
#include "games/line/RestartLevel.h"
#include "games/line/Scene.h"
#include "shell/Scene.h"

namespace games::line {
namespace {

using engine::Vec3;

// Drives the registered game scene through a test harness and checks what a player would see and
// what the game keeps in its fields. Each test builds a LineScene, which loads the scene and
// leaves it on the frozen start panel; Play() starts the run, the harness advances frames or
// seconds, and the checks then read the manager, player, path and pool. These objects belong to
// the loaded scene, so they have to be looked up again after a reload or an app restart.
// RestartLevel::isRestated is static and outlives scenes, which is why LineScene clears it before
// opening.
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// The real scene with helpers to set up a moment of play.
class LineScene {
public:
    engine::testing::Harness harness;

    // The flag has to be false before Open(), because a scene loaded with it set skips the start
    // panel and plays at once, and Play() would then find no start panel to click on.
    explicit LineScene(uint64_t seed = 1) : harness(RegisterForTest, seed) {
        RestartLevel::isRestated = false;  // a fresh run of the app
        Open();
    }

    // Also brings the scene back after RestartApp() or a trip to the launcher. References taken
    // from manager() or player() before such a call must not be used after it.
    void Open() {
        EXPECT_TRUE(harness.Load(kSceneName));
        harness.RunFrames(2);
    }
    // The launcher first, so the ad service is there as in the app.
    void OpenFromLauncher() {
        ASSERT_TRUE(harness.Load("Menu"));
        harness.RunFrames(2);
        Open();
    }

    // Looks the instance up on every call, so it follows a reload where a saved reference would
    // not. It is dereferenced unchecked and needs the game scene to be loaded.
    GameManager& manager() { return *GameManager::Instance.Get(); }
    // Null once the run is lost, since the player object is destroyed then. ball() below goes
    // through it and may be called only while the player lives.
    PlayerScript* player() { return engine::FindObjectOfType<PlayerScript>(); }
    engine::Transform& ball() { return player()->ChildBall->transform(); }
    bool Active(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }

    // A failed ASSERT leaves just this helper, not the calling test, which carries on with its
    // next line.
    void Play() {
        ASSERT_TRUE(harness.Click("PlayButton"));
        ASSERT_TRUE(manager().GameActive);
    }
    // Obstacles pass through the ball: the run goes on for as long as a test needs.
    void MakeBallUntouchable() { engine::DestroyNow(engine::FindObjectOfType<BallScript>()); }
    // Loses now: two blocks dropped on the ball at once.
    void HitBlock() {
        for (int i = 0; i < 2; ++i) {
            // Passing false lets the pool make a new clone when no idle one is left, so a known
            // template name gives an object.
            engine::SceneObject* block = ObjectPool::Instance->GetObjectForType("b_center", false);
            block->transform().SetPosition(ball().position());
        }
        // The overlap is noticed only as frames run, and callers read the game-over state straight
        // after this helper.
        harness.RunFrames(3);
    }
    // A running total, so tests compare it with a count taken beforehand.
    int Interstitials() { return engine::Services().ads().interstitialsCreated(); }
};

// ---- the ball and its lanes --------------------------------------------------------

TEST(LinePlayer, TheHeldSideShiftsTheBallIntoItsLane) {
    struct Case {
        const char* input;
        float laneX;
    } cases[] = {{"nothing", 0},           {"Right key", 0.8f},        {"Left key", -0.8f},
                 {"touch right half", 0.8f}, {"touch left half", -0.8f}, {"touch at the middle", -0.8f}};
    for (const Case& c : cases) {
        // A new scene for each case keeps a key or touch held in one case from reaching the next.
        LineScene game;
        game.MakeBallUntouchable();
        game.Play();
        std::string input = c.input;
        auto& in = game.harness.input();
        if (input == "Right key") in.PushKey(engine::Key::Right, true);
        if (input == "Left key") in.PushKey(engine::Key::Left, true);
        if (input == "touch right half") in.PushTouchDown(0, {900, 300});
        if (input == "touch left half") in.PushTouchDown(0, {200, 300});
        if (input == "touch at the middle") in.PushTouchDown(0, {540, 300});  // not right of the integer half
        // Long enough for the shift to finish: the ball has to be within 1e-4 of its lane, not
        // merely on the way there.
        game.harness.RunSeconds(0.3);
        EXPECT_NEAR(game.ball().localPosition().x, c.laneX, 1e-4f) << c.input;
        // The shift is sideways only, so the depth must stay at -1 throughout.
        EXPECT_FLOAT_EQ(game.ball().localPosition().z, -1) << c.input;
        // Let go: back to the centre.
        if (input.starts_with("touch")) in.PushTouchUp(0);
        if (input == "Right key") in.PushKey(engine::Key::Right, false);
        if (input == "Left key") in.PushKey(engine::Key::Left, false);
        game.harness.RunSeconds(0.5);
        EXPECT_NEAR(game.ball().localPosition().x, 0, 1e-4f) << c.input << ", released";
    }
}

// Swaps the laid obstacles for one block at a known place, so that the held key alone decides
// whether the run survives.
TEST(LinePlayer, ShiftingLanesDodgesABlockInTheCentre) {
    struct Case {
        engine::Key held;
        bool survives;
    } cases[] = {{engine::Key::None, false}, {engine::Key::Right, true}, {engine::Key::Left, true}};
    for (const Case& c : cases) {
        LineScene game;
        // Obstacles are laid one point per frame. Clearing them before the segment is finished
        // would let further blocks appear afterwards and spoil the setup.
        game.harness.RunFrames(60);  // the first segment is laid
        ObjectPool& pool = *ObjectPool::Instance.Get();
        // An obstacle can have tagged blocks nested under a tagged parent. Only the outermost one
        // is parked, as the pool takes whole obstacles and the parts go along with their parent.
        for (engine::SceneObject* block : engine::SceneObject::FindObjectsWithTag(kBlockTag))
            if (block->transform().parent() && !block->transform().parent()->sceneObject().CompareTag(kBlockTag))
                pool.PoolObject(block);
        // One block across the centre lane, a little way ahead on the path.
        LineManager& path = *game.manager().currentLineSegment.Get();
        // The ball is still frozen here, so PointIndex is where it will start from. With an index
        // of 1, the block would lie between points 8 and 9.
        size_t at = size_t(game.player()->PointIndex + 8);
        Vec3 from = path.Points[at - 1], to = path.Points[at];
        engine::SceneObject* block = pool.GetObjectForType("b_center", false);
        // Placed halfway along the step and turned with it: a step from (0, -10) to (0, -9) gives
        // the position (0, -9.5) and a rotation of 90 degrees.
        block->transform().SetPositionAndRotation((from + to) * 0.5f,
                                                  engine::Euler(0, 0, engine::Angle(engine::Vectors::Right, to - from)));
        // The key goes down before play starts, so the ball has the whole stretch up to the block
        // to change lanes.
        if (c.held != engine::Key::None) game.harness.input().PushKey(c.held, true);
        game.Play();
        game.harness.RunSeconds(2.5);
        EXPECT_EQ(game.manager().GameActive, c.survives) << "held key " << int(c.held);
        // Surviving is not enough, since a ball that never reached the block would survive too.
        // The index has to be beyond the block's; the player is checked first because it is null
        // after a loss.
        if (c.survives && game.player()) {
            EXPECT_GT(game.player()->PointIndex, int(at)) << "the ball went past the block";
        }
    }
}

TEST(LinePlayer, SpacePressesPlayAndRestart) {
    LineScene game;
    game.harness.PressKey(engine::Key::Space);
    game.harness.RunFrames(2);
    ASSERT_TRUE(game.manager().GameActive) << "Space presses PLAY";
    game.HitBlock();
    // The same key does another job after a loss. RESTART reloads the scene, so the checks below
    // fetch the manager anew.
    game.harness.PressKey(engine::Key::Space);
    game.harness.RunFrames(2);
    EXPECT_TRUE(RestartLevel::isRestated) << "Space presses RESTART";
    EXPECT_TRUE(game.manager().GameActive);
}

TEST(LinePlayer, TravelsThePathFacingAheadWithTheCameraOnIt) {
    LineScene game;
    game.MakeBallUntouchable();
    game.Play();
    game.harness.RunSeconds(3);
    PlayerScript* player = game.player();
    Vec3 at = player->transform().position();
    EXPECT_GT(player->PointIndex, 5);
    EXPECT_LT(engine::Distance(at, player->targetPoint_pos), 1.5f) << "close behind the point it heads for";
    // A rotation of 0 faces straight up: a target right above lies in direction 90, and 90 - 90 =
    // 0. DeltaAngle compares whole turns as equal, so a rotation read as 270 matches a heading of
    // -90.
    float heading = DirectionOf(at, player->targetPoint_pos) - 90;
    EXPECT_NEAR(engine::Mathf::DeltaAngle(player->transform().eulerAngles().z, heading), 0, 1) << "faces its target";
    Vec3 camera = engine::Camera::main()->transform().position();
    // Exact equality means the camera is placed after the player's move in the same frame; a
    // camera trailing by one frame would fail here.
    EXPECT_EQ(camera, at + PlayerScript::kCameraOffset);
}

// ---- score and speed ---------------------------------------------------------------

TEST(LineScore, OnePointPerPhysicsStepShownInTenths) {
    LineScene game;
    game.MakeBallUntouchable();
    game.harness.RunSeconds(2);
    EXPECT_EQ(game.manager().score, 0) << "nothing counts on the frozen start panel";
    game.Play();
    // Fixed time: at time scale 1 exactly 50 steps a second; hold it there.
    game.manager().increaseInSpeed = 0;
    engine::Time::SetTimeScale(1);
    int before = game.manager().score;
    game.harness.RunSeconds(2);
    // 50 steps a second for 2 seconds make 100 points. The margin of 1 allows for a step falling
    // just on either side of the interval.
    EXPECT_NEAR(game.manager().score - before, 100, 1);
    // Integer division drops the last digit, so a score of 104 is shown as 10.
    EXPECT_EQ(game.manager().scoreText->text(), std::to_string(game.manager().score / 10));
}

TEST(LineScore, GameOverShowsTheScoreInTenths) {
    struct Case {
        int steps;
        const char* shown;
    } cases[] = {{1234, "SCORE:123"}, {9, "SCORE:0"}, {10, "SCORE:1"}};
    for (const Case& c : cases) {
        LineScene game;
        game.Play();
        // Set directly before GameOver() with no frame in between, so no physics step can add a
        // point to the value under test.
        game.manager().score = c.steps;
        game.manager().GameOver();
        EXPECT_EQ(game.manager().gameOverScoreText->text(), c.shown) << c.steps;
    }
}

TEST(LineSpeed, RisesEverySecondUpToItsCapAndPauseResetsIt) {
    LineScene game;
    game.MakeBallUntouchable();
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "frozen until play";
    game.Play();
    GameManager& manager = game.manager();
    // increaseInSpeed counts hundredths of the time scale: a value of 5 raises it by 0.05 each
    // time.
    float step = manager.increaseInSpeed / 100;
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1 + step) << "the first rise comes with play";
    // One rise per second of game time (which itself runs faster and faster).
    game.harness.RunSeconds(1.0 / (1 + step) + 0.05);
    EXPECT_NEAR(engine::Time::TimeScale(), 1 + 2 * step, 1e-4f);
    game.harness.RunSeconds(120);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), manager.maxTimeScale) << "capped";

    ASSERT_TRUE(game.harness.Click("PauseButton"));
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(game.Active(manager.PausePanel));
    int score = manager.score;
    game.harness.RunSeconds(2);
    EXPECT_EQ(manager.score, score) << "nothing counts while paused";
    ASSERT_TRUE(game.harness.Click("ResumeButton"));
    // Resuming sets the scale to 1 rather than to the value it had before the pause.
    EXPECT_EQ(engine::Time::TimeScale(), 1) << "the speed-up is lost on resuming";
    EXPECT_FALSE(game.Active(manager.PausePanel));
}

// ---- the path ----------------------------------------------------------------------

TEST(LinePath, StaysAheadOfTheBallAtTheHighestSpeed) {
    for (uint64_t seed : {1, 2, 3}) {
        LineScene game(seed);
        game.MakeBallUntouchable();
        GameManager& manager = game.manager();
        // 100 hundredths add a whole 1 to the time scale at every rise.
        manager.increaseInSpeed = 100;  // at the cap from the first seconds
        game.Play();
        EXPECT_EQ(engine::Time::MaximumFixedStepsPerFrame(), manager.maxPhysicsStepsPerFrame);
        std::set<LineManager*> travelled;
        for (int second = 0; second < 90; ++second) {
            game.harness.RunSeconds(1);
            ASSERT_LE(engine::Time::TimeScale(), manager.maxTimeScale);
            LineManager* current = manager.currentLineSegment.Get();
            // Has to stop the test on failure, because the lines below index into this segment's
            // points.
            ASSERT_TRUE(current && current->Generated()) << "seed " << seed << " at " << second << " s";
            travelled.insert(current);
            // The ball is always heading for a point of the segment it travels.
            int index = game.player()->PointIndex;
            ASSERT_LT(index, int(current->Points.size()));
            EXPECT_EQ(game.player()->targetPoint_pos, current->Points[size_t(index)]);
        }
        EXPECT_EQ(manager.pathWaits, 0) << "seed " << seed << ": the ball caught up with the path";
        EXPECT_GE(manager.LineCount, 6) << "seed " << seed;
        // The set holds segment objects, not laps. Although at least six segments were counted,
        // the same three objects must keep coming round.
        EXPECT_EQ(travelled.size(), 3u) << "segments are recycled: two in use and one spare";
        // Obstacles left behind go back to the pool: the clones stay few however far it goes.
        size_t clones = 0;
        // Idle clones and those laid on the path are added up, because a leak could show in either
        // place.
        for (const auto& idle : ObjectPool::Instance->pooledObjects) clones += idle.size();
        for (engine::SceneObject* block : engine::SceneObject::FindObjectsWithTag(kBlockTag))
            clones += !block->transform().parent()->sceneObject().CompareTag(kBlockTag);
        EXPECT_LT(clones, 40u) << "seed " << seed;
    }
}

TEST(LinePath, TheCapOnPhysicsStepsIsTheGamesOwn) {
    LineScene game;
    EXPECT_EQ(engine::Time::MaximumFixedStepsPerFrame(), game.manager().maxPhysicsStepsPerFrame);
    // Leaving from the start panel is the telling case: time is frozen at 0 there and the step cap
    // is the game's own, so both engine-wide settings have to be put back on the way out.
    ASSERT_TRUE(game.harness.Click("MenuButton"));
    game.harness.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_EQ(engine::Time::MaximumFixedStepsPerFrame(), 8) << "the rest of the app runs as before";
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST(LinePath, SegmentsStartWhereTheLastEndedWithFiftyPointsAndFortyNineALoop) {
    LineScene game;
    game.MakeBallUntouchable();
    GameManager& manager = game.manager();
    LineManager* first = manager.currentLineSegment.Get();
    game.harness.RunFrames(60);  // the obstacles take a frame per point, even on the start panel
    ASSERT_TRUE(first->Generated());
    EXPECT_EQ(first->Points.front(), kPathStart);
    game.Play();
    std::set<LineManager*> checked;
    for (int second = 0; second < 60; ++second) {
        game.harness.RunSeconds(1);
        LineManager* current = manager.currentLineSegment.Get();
        LineManager* ahead = manager.bufferLineSegment.Get();
        for (LineManager* s : {current, ahead}) {
            // The segment ahead may be absent or still under construction, and its points mean
            // nothing until Generated() is true.
            if (!s || !s->Generated()) continue;
            // A segment has 50 points without a loop, 99 with one and 148 with two; taking off 50
            // must leave a multiple of 49.
            EXPECT_EQ((s->Points.size() - size_t(kSegmentPoints)) % size_t(kLoopPoints), 0u) << s->Points.size();
        }
        // The insert comes last on purpose: it marks the segment as checked, which must not happen
        // while one of the earlier conditions still fails. Its second value is true only on first
        // sight, so each segment object is compared at most once.
        if (ahead && ahead->Generated() && !manager.BottomBuffer && checked.insert(ahead).second) {
            EXPECT_EQ(ahead->Points.front(), current->Points.back()) << "the next segment goes on from this one";
        }
    }
    EXPECT_GE(checked.size(), 3u);
}

// ---- the pool ----------------------------------------------------------------------

TEST(LinePool, HandsOutIdleClonesByNameAndNeverOneTwice) {
    LineScene game;
    ObjectPool& pool = *ObjectPool::Instance.Get();
    engine::SceneObject* container = engine::SceneObject::Find("ObjectPool");
    ASSERT_NE(container, nullptr);
    // Take every idle "b_center", then park one of them twice.
    std::vector<engine::SceneObject*> taken;
    // Passing true asks for idle clones only, so the loop ends with null once they run out. Those
    // taken are held outside the pool and cannot come back within the loop.
    while (engine::SceneObject* o = pool.GetObjectForType("b_center", true)) {
        EXPECT_EQ(o->name, "b_center") << "clones are named like their template";
        EXPECT_TRUE(o->activeSelf());
        EXPECT_EQ(o->transform().parent(), nullptr) << "detached from the container";
        taken.push_back(o);
    }
    ASSERT_FALSE(taken.empty());
    engine::SceneObject* twice = taken.front();
    pool.PoolObject(twice);
    // Parking the same object again must not let two later callers share it, which the two
    // requests below check.
    pool.PoolObject(twice);
    EXPECT_FALSE(twice->activeSelf());
    EXPECT_EQ(twice->transform().parent(), &container->transform());
    EXPECT_EQ(pool.GetObjectForType("b_center", true), twice);
    EXPECT_EQ(pool.GetObjectForType("b_center", true), nullptr) << "parked twice, handed out once";
    // Every clone taken earlier is still out, apart from the one handed back and fetched again, so
    // the result must be an object not seen before.
    engine::SceneObject* fresh = pool.GetObjectForType("b_center", false);
    ASSERT_NE(fresh, nullptr) << "a new clone when none is idle";
    EXPECT_EQ(std::count(taken.begin(), taken.end(), fresh), 0);

    // Even with leave to make a new clone, an unknown name gives null, as there is no template to
    // copy.
    EXPECT_EQ(pool.GetObjectForType("no such template", false), nullptr);
    engine::SceneObject* stranger = engine::CreateObject("Stranger");
    pool.PoolObject(stranger);
    EXPECT_TRUE(stranger->activeSelf()) << "an object of no template is left alone";
    EXPECT_EQ(stranger->transform().parent(), nullptr);
}

TEST(LinePool, BlocksLeftBehindGoBackOnceWithTheirObstacle) {
    LineScene game;
    game.MakeBallUntouchable();
    ObjectPool& pool = *ObjectPool::Instance.Get();
    game.Play();
    game.harness.RunSeconds(1);
    // A two-block obstacle right inside the garbage trigger, then left behind by it.
    engine::SceneObject* collector = engine::SceneObject::Find("GarbageCollector");
    engine::SceneObject* sides = pool.GetObjectForType("b_sides", false);
    sides->transform().SetPositionAndRotation(collector->transform().position(), collector->transform().rotation());
    // The trigger has to register the blocks inside it before they are moved away, otherwise there
    // would be nothing to leave.
    game.harness.RunFrames(2);
    sides->transform().SetPosition(collector->transform().position() + Vec3(30, 30, 0));
    game.harness.RunFrames(2);
    EXPECT_FALSE(sides->activeSelf()) << "back in the pool";
    // Lists are kept per template, so this index must match the place of "b_sides" among the
    // pool's templates.
    const auto& idle = pool.pooledObjects[2];
    EXPECT_EQ(std::count(idle.begin(), idle.end(), engine::Ref<engine::SceneObject>(sides)), 1)
        << "two blocks left the trigger; the obstacle is parked once";
}

// ---- the colour cycler -------------------------------------------------------------

TEST(LineAnimateColors, StepsThroughItsColoursAndEasesTowardsEach) {
    const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    struct Case {
        const char* name;
        bool looping, paused;
        float speed;
        double seconds;
        engine::Color shown;
    } cases[] = {
        {"at start", true, false, 1000, 0.02, red},
        {"after one change", true, false, 1000, 1.1, green},
        {"wraps when looping", true, false, 1000, 3.1, red},
        {"holds the last otherwise", false, false, 1000, 3.1, blue},
        {"paused", true, true, 1000, 3.1, red},
    };
    // With the default change time, one change has happened by 1.1 s and three by 3.1 s: red,
    // green, blue, then red again when looping, or blue held when not. At speed 1000 the eased
    // fraction passes 1 on any frame longer than a millisecond, so the colour arrives at once and
    // can be compared exactly.
    for (const Case& c : cases) {
        LineScene game;
        // The scene sits on its start panel with time stopped, and the cycler would never advance
        // without this.
        engine::Time::SetTimeScale(1);
        auto* sprite = engine::CreateObject("Cycled")->AddComponent<engine::SpriteRenderer>(
            engine::ProceduralSprites::Circle(32), engine::Colors::White);
        auto* cycle = sprite->sceneObject().AddComponent<AnimateColors>();
        cycle->colorList = {red, green, blue};
        cycle->isLooping = c.looping;
        cycle->isPaused = c.paused;
        cycle->changeSpeed = c.speed;
        game.harness.RunSeconds(c.seconds);
        EXPECT_EQ(sprite->color, c.shown) << c.name;
    }
    // Slow easing: a fraction changeSpeed x frame time of the way each frame.
    LineScene game;
    engine::Time::SetTimeScale(1);
    auto* sprite = engine::CreateObject("Cycled")->AddComponent<engine::SpriteRenderer>(
        engine::ProceduralSprites::Circle(32), engine::Colors::White);
    auto* cycle = sprite->sceneObject().AddComponent<AnimateColors>();
    cycle->colorList = {red, green};
    cycle->changeTime = 0.5f;
    cycle->changeSpeed = 3;
    // The change comes at 0.5 s, leaving about 0.1 s of easing. At speed 3 that covers roughly a
    // quarter of the way, near 0.26 green and 0.74 red, so both limits below hold with room to
    // spare.
    game.harness.RunSeconds(0.6);
    EXPECT_GT(sprite->color.g, 0.1f) << "on its way to green";
    EXPECT_GT(sprite->color.r, 0.1f) << "not there yet";
}

// ---- game over ---------------------------------------------------------------------

TEST(LineGameOver, RunsOnceAndAsksForTheInterstitial) {
    LineScene game;
    game.OpenFromLauncher();
    game.Play();
    game.harness.RunSeconds(0.5);
    // Taken before the loss, so that interstitials already created on the way here do not count.
    int ads = game.Interstitials();
    game.manager().score = 500;
    game.HitBlock();
    GameManager& manager = game.manager();
    EXPECT_FALSE(manager.GameActive);
    EXPECT_TRUE(game.Active(manager.GameOverCanvas));
    EXPECT_EQ(game.player(), nullptr) << "the player is destroyed";
    EXPECT_EQ(game.Interstitials() - ads, 1) << "one ShowBanner per lost game";
    // The division changes the score itself. Steps that still count before the hit do no harm, as
    // 500 to 509 all give 50, while a second division would leave 5.
    EXPECT_EQ(manager.score, 50) << "the score is divided once";
    // Calls the handler again after the run has ended; it must neither request another ad nor
    // touch the score.
    manager.sceneObject().SendMessage("GameOver");
    EXPECT_EQ(game.Interstitials() - ads, 1);
    EXPECT_EQ(manager.score, 50);
    float scale = engine::Time::TimeScale();
    game.harness.RunSeconds(1);
    EXPECT_EQ(engine::Time::TimeScale(), scale) << "the time scale keeps its last value";
}

TEST(LineGameOver, BestIsStoredWhenBeatenAndKeptAcrossAppRestarts) {
    struct Case {
        int storedBest;  // -1: never stored
        int score;
        int best;
    } cases[] = {{-1, 7, 7}, {5, 12, 12}, {20, 12, 20}, {12, 12, 12}};
    for (const Case& c : cases) {
        LineScene game;
        // Written after the scene has opened, so the game has to read the stored best later than
        // that. With -1 the key stays unset, which covers a first ever loss.
        if (c.storedBest >= 0) engine::Prefs::SetInt("Highscore", c.storedBest);
        game.Play();
        // Game over divides by ten, so 7 is set as 70; the few points gained before the hit are
        // lost in the division.
        game.manager().score = c.score * 10;
        game.HitBlock();
        EXPECT_EQ(game.manager().gameOverHighScoreText->text(), "HIGHSCORE:" + std::to_string(c.best)) << c.score;

        game.harness.RestartApp();
        // The default of -1 tells a value that was never saved from a real one.
        EXPECT_EQ(engine::Prefs::GetInt("Highscore", -1), c.best) << "read back after restarting the app";
        game.Open();
        game.Play();
        // A poor run after the restart must leave the stored best as it was.
        game.manager().score = 0;
        game.HitBlock();
        EXPECT_EQ(game.manager().gameOverHighScoreText->text(), "HIGHSCORE:" + std::to_string(c.best));
    }
}

TEST(LineGameOver, RestartReloadsBuildIndexTwentyAndSkipsTheStartPanel) {
    LineScene game;
    EXPECT_TRUE(game.Active(game.manager().canvas)) << "the first visit opens on the start panel";
    game.Play();
    game.HitBlock();
    ASSERT_TRUE(game.harness.Click("RestartButton"));
    game.harness.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), kBuildIndex);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "bordeline");
    EXPECT_TRUE(RestartLevel::isRestated);
    // No scene load clears the static flag. The first pass looks at the reload made by RESTART,
    // the second at a return by way of the launcher, and neither calls Play().
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_FALSE(game.Active(game.manager().canvas)) << "visit " << visit;
        EXPECT_TRUE(game.manager().GameActive) << "play starts at once";
        EXPECT_GT(engine::Time::TimeScale(), 0);
        // Out to the launcher and back: still straight into play.
        ASSERT_TRUE(game.harness.Load("Menu"));
        game.Open();
    }
}

TEST(LineGameOver, TheLauncherIsOneClickOrTheBackKeyAway) {
    // Each way out starts from a different time scale: frozen at 0, left at its last value after a
    // loss, or raised during play. All three must end at 1 in the launcher.
    for (const char* way : {"MENU on the start panel", "MENU after a loss", "back key while playing"}) {
        LineScene game;
        std::string w = way;
        if (w == "MENU on the start panel") {
            ASSERT_TRUE(game.harness.Click("MenuButton"));
        }
        if (w == "MENU after a loss") {
            game.Play();
            game.HitBlock();
            ASSERT_TRUE(game.harness.Click("GameOverMenuButton"));
        }
        if (w == "back key while playing") {
            game.Play();
            game.harness.Back();
        }
        game.harness.RunFrames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu") << way;
        EXPECT_EQ(engine::Time::TimeScale(), 1) << way;
    }
}

// ---- audio switch ------------------------------------------------------------------

TEST(LineAudio, TheSwitchIsStoredAndShownAfterARestart) {
    LineScene game;
    GameManager& manager = game.manager();
    // With nothing stored yet, sound is on.
    EXPECT_EQ(manager.AudioEnabled, 1);
    ASSERT_TRUE(game.harness.Click("AudioButton"));
    EXPECT_EQ(manager.AudioEnabled, 0);
    // Read with a default of -1, so a stored 0 cannot be mistaken for a missing key.
    EXPECT_EQ(engine::Prefs::GetInt("Audio", -1), 0);
    EXPECT_EQ(manager.AudioImage->sprite, manager.AudioOff);
    EXPECT_EQ(manager.AudioImage->sceneObject().name, "AudioButtonImg");
    game.harness.RestartApp();
    game.Open();
    // Fetched through game.manager() from here on, because the reference taken above belongs to
    // the scene before the restart.
    EXPECT_EQ(game.manager().AudioEnabled, 0);
    EXPECT_EQ(game.manager().AudioImage->sprite, game.manager().AudioOff);
    ASSERT_TRUE(game.harness.Click("AudioButton"));
    EXPECT_EQ(engine::Prefs::GetInt("Audio", -1), 1);
    EXPECT_EQ(game.manager().AudioImage->sprite, game.manager().AudioOn);
}

}  // namespace
}  // namespace games::line
