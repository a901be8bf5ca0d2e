// Rad Oder, headless: the real scene driven by taps and clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/app/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "games/skyjump/Framework.h"
#include "games/skyjump/GameManagersky.h"
#include "games/skyjump/GoldControllersky.h"
#include "games/skyjump/PlaneControllersky.h"
#include "games/skyjump/PlayerControllersky.h"
#include "games/skyjump/Scene.h"
#include "games/skyjump/SpawnerControllersky.h"
#include "games/skyjump/UIManagersky.h"
#include "shell/Scene.h"

namespace games::skyjump {
namespace {

using engine::Vec3;
using framework::GameState;
using DeathType = PlayerControllersky::DeathType;

// The constructor goes through "Menu", and leaving the game returns there, so the launcher's
// scenes are needed beside the game's.
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// Runs the game from launcher to play. A test usually calls Start, prepares the next row with
// PlantPlaneAhead or ClearNextRow, then taps. HopAndLand joins those steps. Rows move by
// themselves at differing speeds, so without this preparation a hop's outcome would depend on
// where the planes happened to be.
class RadOder {
public:
    engine::testing::Harness harness{RegisterForTest};

    RadOder() {
        // Through the launcher, so the ad service exists as in the app; ads load at once.
        engine::Services().ads().SetInterstitialBehaviour(engine::AdFill::Loads, 0);
        EXPECT_TRUE(harness.Load("Menu"));
        harness.RunFrames(2);
        OpenGame();
    }
    // Called again by tests that need a fresh load. Six rows at one a frame take 0.1 s and the
    // panel another second, so 1.2 s leaves a small margin before the first tap.
    void OpenGame() {
        EXPECT_TRUE(harness.Load(std::string(framework::kSkyJump.gameScene)));
        // The rows are laid out one a frame, then the loading panel waits a second.
        harness.RunSeconds(1.2);
    }
    // Read through the static Instance on each call, so it gives the current scene's manager after
    // a reload.
    GameManagersky& manager() { return *GameManagersky::Instance.Get(); }
    // Null once the player has been removed after a death, which tests use as the sign of its
    // removal.
    PlayerControllersky* player() { return manager().playerController.Get(); }
    // Starts and waits until taps count: the drop and 0.8 s after it.
    void Start() {
        ASSERT_TRUE(harness.Click("TapToStart"));
        harness.RunFrames(1);
        ASSERT_EQ(manager().gameState(), GameState::Playing);
        // Tapping before this wait is over does nothing, because touchDisable is still set.
        harness.RunSeconds(1.4);
        ASSERT_FALSE(player()->touchDisable);
    }
    // Mid-screen. Before play the same tap lands on the start panel, or on the loading panel while
    // that is up.
    void Tap() { harness.Tap(540, 900); }

    // The row the next hop lands on.
    SpawnerControllersky* NextRow() {
        // count is the number of hops made. Odd rows are on the left and even ones on the right:
        // count 0 gives row 1, left[0]; count 1 gives row 2, right[0]; count 4 gives row 5,
        // left[2]. This holds because retired rows keep their slots in the lists, even when the
        // row itself is destroyed.
        int next = player()->count + 1;
        auto& list = next % 2 == 1 ? manager().leftSpawnerList : manager().rightSpawnerList;
        size_t index = size_t((next - 1) / 2);
        return index < list.size() ? list[index].Get() : nullptr;
    }
    // Empties the next row: its planes leave and it emits no more.
    void ClearNextRow() {
        SpawnerControllersky* row = NextRow();
        if (!row) return;
        // Emission is stopped first, so the row stays empty once its planes have been sent away.
        // The flag is not set back here.
        row->stopRandom = true;
        for (auto* plane : row->sceneObject().GetComponentsInChildren<PlaneControllersky>()) plane->BecomeFreePlane();
    }
    // The only plane of the next row, placed so that it is under the player when the
    // hop ends.
    PlaneControllersky* PlantPlaneAhead(PlaneType type = PlaneType::One) {
        SpawnerControllersky* row = NextRow();
        if (!row) return nullptr;
        ClearNextRow();
        // How far the plane travels while the player is in the air, plus two frames of slack. At a
        // speed of 2 and a clip of 0.3 s the lead is 2 * (0.3 + 0.033) = 0.67 units.
        float lead = row->planeSpeed * (player()->playerJump->length() + 2.0f / 60);
        Vec3 p = player()->transform().position();
        // The lead is taken against the direction of travel. A left row moves towards -x, so its
        // plane starts 0.67 to the right of the player and drifts under it.
        row->SpawnNewPlane({p.x - row->planeMoveDirection.x * lead, row->transform().position().y,
                            row->transform().position().z});
        auto planes = row->sceneObject().GetComponentsInChildren<PlaneControllersky>();
        // The new plane is picked out as the row's child nearest to the player in x.
        PlaneControllersky* planted = nullptr;
        for (auto* plane : planes)
            if (!planted || std::abs(plane->transform().position().x - p.x) <
                                std::abs(planted->transform().position().x - p.x))
                planted = plane;
        // Set after the spawn, so it overrides whatever type the plane was given there.
        if (planted) planted->type = type;
        return planted;
    }
    // A hop that lands on a planted plane; returns once the plane's dip has ended.
    void HopAndLand(PlaneType type = PlaneType::One) {
        ASSERT_TRUE(PlantPlaneAhead(type));
        Tap();
        // Covers both the jump clip and the plane's dip. isTouched is cleared at the end of the
        // dip, not at the landing, and a tap before then would be ignored.
        harness.RunSeconds(0.6);
        ASSERT_FALSE(player()->isTouched) << "landed and the dip is over";
    }
};

TEST(RadOder, LaysOutThreeRowsOfEachSideThatAlternateEveryHop) {
    RadOder game;
    auto& m = game.manager();
    auto rowZ = [](const auto& list) {
        std::vector<float> z;
        for (const auto& row : list) z.push_back(row->transform().position().z);
        return z;
    };
    // The two sides interleave: together the lists give a row each 3 units from 3 to 18, so
    // alternate hops of 3 land left, right, left.
    EXPECT_EQ(rowZ(m.leftSpawnerList), (std::vector<float>{3, 9, 15}));
    EXPECT_EQ(rowZ(m.rightSpawnerList), (std::vector<float>{6, 12, 18}));
    for (const auto& row : m.leftSpawnerList) {
        EXPECT_EQ(row->transform().position().x, m.leftSpawnerX);
        EXPECT_EQ(row->planeMoveDirection, Vec3(-1, 0, 0));
    }
    for (const auto& row : m.rightSpawnerList) {
        EXPECT_EQ(row->transform().position().x, m.rightSpawnerX);
        EXPECT_EQ(row->planeMoveDirection, Vec3(1, 0, 0));
    }
    EXPECT_FALSE(UIManagersky::Instance->loadingUI->activeSelf()) << "the loading panel goes after a second";
}

TEST(RadOder, TheLoadingPanelCoversTheScreenWhileTheRowsAreLaidOut) {
    RadOder game;
    // The constructor has already waited out the panel, so the scene is loaded again to catch it
    // while it is up.
    ASSERT_TRUE(game.harness.Load(std::string(framework::kSkyJump.gameScene)));
    game.harness.RunFrames(3);
    auto* ui = UIManagersky::Instance.Get();
    EXPECT_TRUE(ui->loadingUI->activeInHierarchy());
    game.Tap();
    EXPECT_EQ(game.manager().gameState(), GameState::Prepare) << "the panel takes the taps";
    game.harness.RunSeconds(1.1);
    EXPECT_FALSE(ui->loadingUI->activeInHierarchy());
    game.Tap();
    EXPECT_EQ(game.manager().gameState(), GameState::Playing) << "then a tap starts the game";
}

TEST(RadOder, ARowFillsAtOnceAndEmitsAtItsSpeedsRhythm) {
    RadOder game;
    auto& m = game.manager();
    for (const auto& list : {m.leftSpawnerList, m.rightSpawnerList})
        for (const auto& row : list) {
            EXPECT_GE(row->planeSpeed, m.minSpeedOfPlane);
            EXPECT_LE(row->planeSpeed, m.maxSpeedOfPlane);
            // Where the speed lies between the slowest, 0, and the fastest, 1. The wait runs from
            // 1.3 s down to 0.95 s on that scale, so a row of middling speed waits 1.125 s.
            float a = (row->planeSpeed - m.minSpeedOfPlane) / (m.maxSpeedOfPlane - m.minSpeedOfPlane);
            EXPECT_NEAR(row->waitTime, 1.3f + (0.95f - 1.3f) * a, 1e-4f) << "faster rows emit more often";
            EXPECT_GE(row->sceneObject().GetComponentsInChildren<PlaneControllersky>().size(), 7u)
                << "pre-filled before it comes into view";
        }
    // Emissions at the spawner come waitTime apart (to the frame).
    SpawnerControllersky* row = m.leftSpawnerList[0].Get();
    float spawnX = row->transform().position().x;
    std::vector<double> emitted;
    double now = 0;
    // Five seconds hold at least three emissions even at the longest wait of 1.3 s, which gives
    // two or more gaps to measure.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        game.harness.RunFrames(1);
        now += 1.0 / 60;
        // A plane within a thousandth of a unit of the spawner has just been emitted. By the next
        // frame it has moved on, so it is counted once.
        for (auto* plane : row->sceneObject().GetComponentsInChildren<PlaneControllersky>())
            if (std::abs(plane->transform().position().x - spawnX) < 1e-3f) emitted.push_back(now);
    }
    ASSERT_GE(emitted.size(), 3u);
    for (size_t i = 1; i < emitted.size(); ++i)
        EXPECT_NEAR(emitted[i] - emitted[i - 1], row->waitTime, 1.5 / 60) << "emission " << i;
}

TEST(RadOder, ATapHopsOneRowForwardAndTheLandingScoresByThePlanesType) {
    struct Case {
        PlaneType type;
        int points;
    } cases[] = {{PlaneType::One, 1}, {PlaneType::Two, 2}, {PlaneType::Three, 3}};
    for (Case c : cases) {
        RadOder game;
        // A stored best of 1 is equalled by type One and beaten by Two and Three, so the cases
        // cover both a best that stays and one that is replaced.
        engine::Prefs::SetInt("HIGHSCORESKY", 1);
        ScoreManagersky::Instance->Reset();
        game.Start();
        Vec3 before = game.player()->transform().position();
        PlaneControllersky* plane = game.PlantPlaneAhead(c.type);
        ASSERT_TRUE(plane);
        game.Tap();
        EXPECT_TRUE(game.player()->isTouched);
        EXPECT_EQ(game.player()->count, 1);
        // The hop lasts the jump clip, whose closing event does the landing.
        int frames = int(game.player()->playerJump->length() * 60);
        game.harness.RunFrames(frames - 3);
        EXPECT_EQ(game.player()->transform().parent(), nullptr) << "still in the air";
        game.harness.RunFrames(4);
        EXPECT_EQ(game.player()->transform().parent(), &plane->transform()) << "landed as the clip ended";
        game.harness.RunSeconds(0.4);
        // Checked again after the dip, to show that the player stays parented and so is carried
        // along with the plane.
        EXPECT_EQ(game.player()->transform().parent(), &plane->transform()) << "it rides the plane";
        EXPECT_NEAR(game.player()->transform().position().z, before.z + 3, 0.05f) << "exactly one row";
        EXPECT_EQ(ScoreManagersky::Instance->Score, c.points) << "type " << int(c.type);
        EXPECT_EQ(engine::Prefs::GetInt("HIGHSCORESKY"), std::max(c.points, 1)) << "a new best is kept at once";
        EXPECT_FALSE(game.player()->isTouched) << "ready again after the dip";
        EXPECT_EQ(game.manager().gameState(), GameState::Playing);
    }
}

TEST(RadOder, TapsCountOnlyOnceThePlayerHasDroppedAndSettledAndBetweenHops) {
    RadOder game;
    ASSERT_TRUE(game.harness.Click("TapToStart"));
    // The checks fall about 0.3 s after the start, in the drop, then at about 1.0 s, while
    // settling, and past 1.5 s, when taps count.
    game.harness.RunSeconds(0.3);
    game.Tap();
    EXPECT_EQ(game.player()->count, 0) << "during the drop";
    game.harness.RunSeconds(0.7);
    game.Tap();
    EXPECT_EQ(game.player()->count, 0) << "while it settles on the start plane";
    game.harness.RunSeconds(0.5);
    ASSERT_FALSE(game.player()->touchDisable);
    ASSERT_TRUE(game.PlantPlaneAhead());
    game.Tap();
    // No time is run between these two taps by the test itself, so the second falls within the
    // first one's hop.
    game.Tap();
    EXPECT_EQ(game.player()->count, 1) << "a tap during the hop is ignored";
    game.harness.RunSeconds(0.6);
    EXPECT_EQ(game.player()->count, 1);
}

TEST(RadOder, SpaceStartsTheGameAndHopsLikeATap) {
    RadOder game;
    game.harness.PressKey(engine::Key::Space);
    game.harness.RunFrames(2);
    ASSERT_EQ(game.manager().gameState(), GameState::Playing) << "Space taps the start panel";
    game.harness.RunSeconds(1.4);
    ASSERT_TRUE(game.PlantPlaneAhead());
    game.harness.PressKey(engine::Key::Space);
    game.harness.RunSeconds(0.6);
    EXPECT_EQ(game.player()->count, 1);
    EXPECT_EQ(ScoreManagersky::Instance->Score, 1);
}

TEST(RadOder, EveryHopAddsARowAheadAndFromTheThirdRetiresTheRowTwoHopsBehind) {
    RadOder game;
    auto& m = game.manager();
    game.Start();
    for (int hop = 1; hop <= 4; ++hop) {
        game.HopAndLand();
        ASSERT_EQ(game.player()->count, hop);
        bool odd = hop % 2 == 1;
        auto& list = odd ? m.leftSpawnerList : m.rightSpawnerList;
        // Each side starts with three rows and gains one on its own hops: hops 1 and 2 bring left
        // and right to 4, hops 3 and 4 bring them to 5.
        EXPECT_EQ(list.size(), size_t(3 + (hop + 1) / 2)) << "hop " << hop;
        // Hop 1 adds a left row at 21, continuing 3, 9, 15, and hop 2 a right row at 24,
        // continuing 6, 12, 18.
        EXPECT_NEAR(list.back()->transform().position().z, 3.0f * float(hop) + 18, 1e-3f) << "three rows ahead";
        int retired = odd ? m.leftCount : m.rightCount;
        // leftCount and rightCount count the retired rows of their side. Hop 3 retires the first
        // left row and hop 4 the first right one.
        EXPECT_EQ(retired, hop >= 3 ? 1 : 0) << "hop " << hop;
        if (hop >= 3) {
            SpawnerControllersky* gone = list[0].Get();
            ASSERT_TRUE(gone);
            EXPECT_TRUE(gone->stopRandom);
            // On hop 3 the retired row is left[0], laid at z 3, and on hop 4 right[0], laid at z
            // 6. Being below that value shows it has begun to move away.
            EXPECT_LT(gone->transform().position().z, 3.0f * float(hop - 2)) << "it slides back";
        }
    }
    // Retired rows that reached disappearZ wait, with their planes, for reuse.
    for (int hop = 5; hop <= 10 && GameManagersky::freeSpawners.empty(); ++hop) game.HopAndLand();
    ASSERT_FALSE(GameManagersky::freeSpawners.empty());
    EXPECT_FALSE(GameManagersky::freePlanes.empty());
    // Noted before the hop that takes it. The row is expected from the back of the list, so a
    // change in the order of reuse would show here.
    SpawnerControllersky* reused = GameManagersky::freeSpawners.back().Get();
    game.HopAndLand();
    auto& list = game.player()->count % 2 == 1 ? m.leftSpawnerList : m.rightSpawnerList;
    EXPECT_EQ(list.back().Get(), reused) << "the next row is a free one";
    EXPECT_FALSE(reused->stopRandom) << "restarted at once";
}

TEST(RadOder, WithoutReuseEveryRetiredRowAndPlaneIsDestroyedInThisAndLaterLoads) {
    RadOder game;
    game.manager().reuseObjects = false;
    ASSERT_TRUE(game.harness.Click("TapToStart"));
    // Start is written out here because the capacities are to be changed between its first frame
    // and its wait.
    game.harness.RunFrames(1);
    GameManagersky::maxFreePlanes = GameManagersky::maxFreeSpawners = 0;
    game.harness.RunSeconds(1.4);
    for (int hop = 0; hop < 7; ++hop) game.HopAndLand();
    EXPECT_TRUE(GameManagersky::freeSpawners.empty());
    EXPECT_TRUE(GameManagersky::freePlanes.empty());
    // The destroyed row's slot remains in the list with an empty Ref, which keeps the indices of
    // later rows in place.
    EXPECT_EQ(game.manager().leftSpawnerList[0].Get(), nullptr) << "destroyed at disappearZ";
    game.OpenGame();
    EXPECT_EQ(GameManagersky::maxFreePlanes, 0) << "the capacities stay as the last set-up left them";
    // The capacities are static and outlive the scene and this test. Left at 0, they would break
    // the tests that count free planes or expect reuse.
    GameManagersky::maxFreePlanes = 20;
    GameManagersky::maxFreeSpawners = 10;
}

TEST(RadOder, AMissedHopIsAFallThatEndsTheGameOnceAndFreezesThePlanesForTwoSeconds) {
    RadOder game;
    auto& m = game.manager();
    game.Start();
    game.ClearNextRow();
    int before = GameManagersky::GameCount;
    int deaths = 0;
    // The handler holds references to this test's locals and PlayerDied outlives them, so it has
    // to be removed with the token before the test returns.
    auto token = PlayerControllersky::PlayerDied.Add([&](DeathType type) {
        ++deaths;
        EXPECT_EQ(type, DeathType::Fall);
    });
    engine::Log::Clear();
    game.Tap();
    // The hop ends over an empty row.
    while (m.gameState() != GameState::GameOver && game.player()->isTouched) game.harness.RunFrames(1);
    EXPECT_EQ(m.gameState(), GameState::GameOver);
    EXPECT_TRUE(m.playerHasFallen);
    EXPECT_TRUE(m.freezeAllMovement);
    // GameCount is static and carries over between games, so it is compared with its value before
    // the hop.
    EXPECT_EQ(GameManagersky::GameCount, before + 1);
    // Planes and spawners hold still.
    SpawnerControllersky* row = m.rightSpawnerList[0].Get();
    PlaneControllersky* plane = row->sceneObject().GetComponentsInChildren<PlaneControllersky>()[0];
    Vec3 held = plane->transform().position();
    size_t planes = row->sceneObject().GetComponentsInChildren<PlaneControllersky>().size();
    // Counted from the fall: nothing logged at 1.4 s, the ad and panel in place at 1.6 s, and
    // movement back at 2.1 s. The steps lie on either side of the 1.5 s and 2 s limits.
    game.harness.RunSeconds(1.4);
    EXPECT_EQ(plane->transform().position(), held);
    EXPECT_EQ(row->sceneObject().GetComponentsInChildren<PlaneControllersky>().size(), planes)
        << "no plane is emitted during the freeze";
    EXPECT_EQ(engine::Log::Count("AdsOk"), 0);
    game.harness.RunSeconds(0.2);
    EXPECT_EQ(engine::Log::Count("AdsOk"), 1) << "ShowBanner with the game-over panel, 1.5 s after the end";
    EXPECT_TRUE(UIManagersky::Instance->menuButtons->activeInHierarchy());
    game.harness.RunSeconds(0.5);
    EXPECT_FALSE(m.freezeAllMovement) << "two seconds";
    EXPECT_NE(plane->transform().position(), held);
    game.harness.RunSeconds(4);
    EXPECT_EQ(deaths, 1) << "the fall out of view only removes the player";
    // Dropping out of view later must not count as another death, so the game is still counted
    // just once.
    EXPECT_EQ(GameManagersky::GameCount, before + 1);
    EXPECT_EQ(game.player(), nullptr);
    PlayerControllersky::PlayerDied.Remove(token);
}

TEST(RadOder, APlayerRiddenOutOfViewDiesOnceAndIsRemoved) {
    RadOder game;
    auto& m = game.manager();
    game.Start();
    game.HopAndLand();
    int before = GameManagersky::GameCount;
    std::vector<DeathType> deaths;
    auto token = PlayerControllersky::PlayerDied.Add([&](DeathType type) { deaths.push_back(type); });
    // No tap is made, so the plane carries the player sideways until it leaves the view.
    game.harness.RunSeconds(4);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0], DeathType::OutOfView);
    EXPECT_EQ(m.gameState(), GameState::GameOver);
    EXPECT_FALSE(m.freezeAllMovement) << "only a fall freezes the planes";
    EXPECT_EQ(GameManagersky::GameCount, before + 1);
    EXPECT_EQ(game.player(), nullptr) << "removed a second later";
    PlayerControllersky::PlayerDied.Remove(token);
}

TEST(RadOder, TheLandingRayLooksPastWhatIsNotAPlane) {
    struct Case {
        bool plane;    // a plane under the landing spot
        float drop;    // how far below its row it flies, units
        bool clutter;  // a solid that is no plane, between the feet and the plane
        bool lands;
    } cases[] = {{true, 0, false, true},   {true, 0, true, true},   {false, 0, true, false},
                 {false, 0, false, false}, {true, 4, false, true}, {true, 6, false, false}};
    // The cases with a drop of 4 and 6 lie either side of the ray's reach: the first still lands,
    // the second counts as a fall. The clutter cases show that a solid in the way neither hides a
    // plane nor stands in for one.
    for (Case c : cases) {
        SCOPED_TRACE(::testing::Message() << "plane " << c.plane << ", drop " << c.drop << ", clutter " << c.clutter);
        RadOder game;
        game.Start();
        game.ClearNextRow();
        if (c.plane) {
            PlaneControllersky* plane = game.PlantPlaneAhead();
            ASSERT_TRUE(plane);
            plane->transform().Translate(Vec3(0, -c.drop, 0), engine::Space::World);
        }
        if (c.clutter) {
            engine::SceneObject* box = engine::CreateObject("Clutter");
            // One row ahead, 3 units in z, and just under the height of the feet. At 8 units wide
            // it lies below the landing spot, above where the plane passes.
            box->transform().SetPosition(game.player()->transform().position() + Vec3(0, -0.05f, 3));
            engine::physics3d::AddBox(*box, {.size = {8, 0.02f, 1}});
        }
        int falls = 0;
        // Adds 1 for a fall and 0 for other deaths, so a player carried out of view would not be
        // mistaken for a miss.
        auto token = PlayerControllersky::PlayerDied.Add([&](DeathType type) { falls += type == DeathType::Fall; });
        game.Tap();
        game.harness.RunSeconds(0.6);
        EXPECT_EQ(falls, c.lands ? 0 : 1);
        EXPECT_EQ(game.manager().gameState(), c.lands ? GameState::Playing : GameState::GameOver);
        if (c.lands) {
            EXPECT_FALSE(game.player()->isTouched) << "taps count again";
        }
        PlayerControllersky::PlayerDied.Remove(token);
    }
}

TEST(RadOder, TheFreeListNeverHandsOutADestroyedPlaneAndNeverGrowsPastItsCapacity) {
    RadOder game;
    // Frozen, the rows take nothing from the list meanwhile.
    game.manager().freezeAllMovement = true;
    auto& free = GameManagersky::freePlanes;
    free.clear();
    auto* first = engine::SceneObject::FindObjectsWithTag("Plane")[0]->GetComponent<PlaneControllersky>();
    // Retired, switched on and retired again while still in the list. Listing it twice would let
    // two rows take the same plane.
    first->BecomeFreePlane();
    first->sceneObject().SetActive(true);
    first->BecomeFreePlane();  // retired again while still listed
    // Time for a delayed destruction to happen, so a listed plane that was wrongly due to be
    // destroyed would be seen as gone.
    game.harness.RunSeconds(0.3);
    ASSERT_EQ(free.size(), 1u) << "listed once";
    EXPECT_TRUE(free[0]) << "a listed plane stays alive";
    // Held as Refs because many of these planes are about to be destroyed, and the count below
    // needs to ask which are still alive.
    std::vector<engine::Ref<PlaneControllersky>> retired;
    for (auto* o : engine::SceneObject::FindObjectsWithTag("Plane")) retired.push_back(o->GetComponent<PlaneControllersky>());
    ASSERT_GE(retired.size(), 25u);
    for (auto& plane : retired) plane->BecomeFreePlane();
    EXPECT_EQ(int(free.size()), GameManagersky::maxFreePlanes);
    game.harness.RunSeconds(0.3);
    long alive = std::count_if(retired.begin(), retired.end(), [](auto& p) { return bool(p); });
    // The plane from the first half already fills one place. With a capacity of 20, just 19 of
    // these are kept.
    EXPECT_EQ(alive, GameManagersky::maxFreePlanes - 1) << "the surplus was destroyed";
    // A listed plane destroyed from outside is never handed out.
    engine::DestroyNow(&free[0]->sceneObject());
    std::vector<PlaneControllersky*> taken;
    while (PlaneControllersky* p = GameManagersky::TakeFreePlane()) taken.push_back(p);
    // One of the listed planes was destroyed by hand, so TakeFreePlane must skip it and hand out
    // the others before returning null.
    EXPECT_EQ(int(taken.size()), GameManagersky::maxFreePlanes - 1);
    EXPECT_TRUE(free.empty());
}

TEST(RadOder, APlaneRetiredDuringItsDipDipsAgainWhenReused) {
    RadOder game;
    game.Start();
    PlaneControllersky* plane = game.PlantPlaneAhead();
    ASSERT_TRUE(plane);
    plane->Bounce();
    // Two frames in, the dip is under way but not over, so retiring the plane cuts it short.
    game.harness.RunFrames(2);
    plane->BecomeFreePlane();  // its dip ends with it
    // Taken off the list, so no row can pick the plane up while the test reuses it by hand.
    GameManagersky::freePlanes.clear();
    plane->sceneObject().SetActive(true);
    plane->GetStarted();
    // Set as a hop would set it. The end of the dip clears it again, so if a leftover of the first
    // dip blocked the second, it would stay true and taps would be ignored.
    game.player()->isTouched = true;
    plane->Bounce();
    game.harness.RunSeconds(0.3);
    EXPECT_FALSE(game.player()->isTouched) << "the dip ends and taps count again";
}

TEST(RadOder, GoldPaysACoinUnderTheGamesKeyAndAReusedPlaneGetsNoSecondPiece) {
    RadOder game;
    auto& m = game.manager();
    // At 1, the planted plane is sure to carry gold.
    m.goldFrequency = 1;
    game.Start();
    PlaneControllersky* plane = game.PlantPlaneAhead();
    ASSERT_TRUE(plane);
    // A second set-up, as when a plane is reused, which must not add another piece to the one it
    // has.
    plane->GetStarted();
    auto golds = plane->sceneObject().GetComponentsInChildren<GoldControllersky>(true);
    ASSERT_EQ(golds.size(), 1u) << "a plane keeps its one gold piece";
    game.Tap();
    game.harness.RunSeconds(0.6);
    EXPECT_EQ(engine::Prefs::GetInt("HYPERKIT_COINS_SKY"), 1) << "taken on the way";
    EXPECT_TRUE(plane->sceneObject().GetComponentsInChildren<GoldControllersky>(true).empty());
    EXPECT_NE(engine::SceneObject::Find("GoldBurst(Clone)"), nullptr);
}

TEST(RadOder, TheCameraWaitsOutTheFirstHopThenFollowsForwardOnly) {
    RadOder game;
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    Vec3 start = camera->transform().position();
    // Before the drop the player hangs above the start plane, so 15 units are taken off to reach
    // it. Screen y is counted from the bottom, and the limit is 672 pixels of 1920.
    EXPECT_LT(camera->WorldToScreenPoint(game.player()->transform().position() - Vec3(0, 15, 0)).y, 1920 * 0.35f)
        << "the start plane in the lower third";
    game.Start();
    game.HopAndLand();
    EXPECT_EQ(camera->transform().position(), start) << "one hop ahead of its offset is allowed";
    game.HopAndLand();
    game.HopAndLand();
    Vec3 now = camera->transform().position();
    // After three hops the player is 9 units further on. The camera has followed in z alone, with
    // x and y exactly as they were.
    EXPECT_GT(now.z, start.z);
    EXPECT_EQ(now.x, start.x);
    EXPECT_EQ(now.y, start.y);
    Vec3 onPlayer = camera->WorldToScreenPoint(game.player()->transform().position());
    EXPECT_GT(onPlayer.y, 0);
    EXPECT_LT(onPlayer.y, 1920 * 0.75f) << "the camera keeps up";
}

TEST(RadOder, TheSharePanelComesWithTheGameOverPanelShowingThePictureOfTheEnd) {
    struct Case {
        bool picture;  // the sharer holds a picture (headless captures fail and keep it)
        bool disableSharing;
    } cases[] = {{false, false}, {true, false}, {true, true}};
    for (Case c : cases) {
        SCOPED_TRACE(::testing::Message() << "picture " << c.picture << ", disabled " << c.disableSharing);
        RadOder game;
        auto* sharer = framework::ScreenshotSharer::Instance.Get();
        ASSERT_TRUE(sharer);
        sharer->disableSharing = c.disableSharing;
        sharer->CapturedScreenshot = nullptr;
        if (c.picture) {
            auto image = std::make_shared<engine::ScreenImage>();
            image->width = 54;
            image->height = 96;
            image->rgb.assign(54 * 96 * 3, 120);
            image->ready = true;
            sharer->CapturedScreenshot = image;
        }
        game.Start();
        game.ClearNextRow();
        engine::Log::Clear();
        game.Tap();
        game.harness.RunSeconds(0.5);
        // The failed capture leaves this line in the log, so counting it shows how often a capture
        // was tried.
        EXPECT_EQ(engine::Log::Count("screenshot needs a renderer"), c.disableSharing ? 0 : 1)
            << "the end is captured once, unless sharing is off";
        auto* ui = UIManagersky::Instance.Get();
        EXPECT_FALSE(ui->shareUI->activeInHierarchy());
        // The panels come 1.5 s after the end. The first check was too early for them, and this
        // one, about 1.9 s after the tap, is late enough.
        game.harness.RunSeconds(1.4);
        ASSERT_TRUE(ui->menuButtons->activeInHierarchy());
        ASSERT_EQ(ui->shareUI->activeInHierarchy(), !c.disableSharing) << "with the game-over panel";
        if (c.disableSharing) continue;
        auto* panel = ui->shareUIController.Get();
        EXPECT_EQ(panel->noImageMsg->activeInHierarchy(), !c.picture);
        // Compares the pointers, so the panel has to show the sharer's own picture, or none when
        // it holds none.
        EXPECT_EQ(panel->ImgTex.get(), sharer->CapturedScreenshot.get());
    }
}

TEST(RadOder, TheCharacterChosenInSelectionIsTheNextRunsPlayer) {
    RadOder game;
    // Pays for the unlock below. Without it the character could not be selected.
    CoinManagersky::Instance->AddCoins(40);
    ASSERT_TRUE(game.harness.Click("CharacterSelectBtn"));
    game.harness.RunFrames(3);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), framework::kSkyJump.characterScene);
    // A drag to the left brings the next character, index 1, to the middle. The second that
    // follows lets the movement settle before the buttons are used.
    game.harness.Swipe({700, 960}, {390, 960}, 0.2);
    game.harness.RunSeconds(1);
    ASSERT_TRUE(game.harness.Click("UnlockButton"));
    game.harness.RunFrames(1);
    ASSERT_TRUE(game.harness.Click("SelectButon"));
    game.harness.RunSeconds(1.3);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), framework::kSkyJump.gameScene);
    EXPECT_EQ(engine::Prefs::GetInt("HYPERKIT_CURRENT_CHARACTER_SKY"), 1);
    auto* look = game.player()->childPlayer->GetComponent<Charactersky>();
    ASSERT_TRUE(look);
    EXPECT_EQ(look->characterName, "CHICKADEE");
    // The clip finds the object it animates by name, so the swapped-in character has to be called
    // "Model" as well.
    EXPECT_EQ(game.player()->childPlayer->name, "Model") << "the jump clip animates it";
}

TEST(RadOder, AStoredCharacterIndexOutsideTheCatalogueIsClampedToIt) {
    struct Case {
        int stored;
        const char* shown;
    } cases[] = {{-3, "PILOT"}, {4, "SKYFOX"}, {99, "SKYFOX"}};
    for (Case c : cases) {
        RadOder game;
        // Stored after the first load, so the scene is opened again to build a player from it. -3
        // goes to the first character, while 4 and 99 both end at the last.
        engine::Prefs::SetInt("HYPERKIT_CURRENT_CHARACTER_SKY", c.stored);
        game.OpenGame();
        EXPECT_EQ(game.player()->childPlayer->GetComponent<Charactersky>()->characterName, c.shown) << c.stored;
    }
}

TEST(RadOder, TheBestScoreAndCoinsSurviveAnAppRestart) {
    RadOder game;
    game.Start();
    game.HopAndLand(PlaneType::Three);
    CoinManagersky::Instance->AddCoins(5);
    game.harness.RestartApp();
    // Repeats the constructor's steps, since the restarted app has to be brought through the
    // launcher to the game again.
    engine::Services().ads().SetInterstitialBehaviour(engine::AdFill::Loads, 0);
    ASSERT_TRUE(game.harness.Load("Menu"));
    game.harness.RunFrames(2);
    game.OpenGame();
    EXPECT_EQ(ScoreManagersky::Instance->HighScore, 3);
    EXPECT_EQ(CoinManagersky::Instance->Coins, 5);
    // The score of a run is not kept: it starts at 0, while the best of 3, from a plane of type
    // Three, and the 5 coins return.
    EXPECT_EQ(ScoreManagersky::Instance->Score, 0);
}

TEST(RadOder, RestartReloadsTheGameAndMenuOrTheBackKeyLeaveForTheLauncher) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "MENU");
        RadOder game;
        // A game lost, the interstitial closed, restarted.
        auto loseAGame = [&] {
            game.Start();
            game.ClearNextRow();
            game.Tap();
            // Long enough for the fall, the 1.5 s wait for the panel and the ad over it. The ad
            // has to be closed before the buttons beneath can be clicked.
            game.harness.RunSeconds(2.5);
            ASSERT_TRUE(game.harness.Click("CloseAd"));
            game.harness.RunFrames(1);
        };
        loseAGame();
        ASSERT_TRUE(game.harness.Click("RestartButton"));
        // Checked while the loading panel is still up. The further second below takes it past the
        // panel, so that the next Start can click.
        game.harness.RunSeconds(0.4);
        EXPECT_EQ(game.manager().gameState(), GameState::Prepare) << "a fresh game";
        EXPECT_FALSE(game.manager().freezeAllMovement);
        EXPECT_EQ(ScoreManagersky::Instance->Score, 0);
        game.harness.RunSeconds(1);  // the loading panel
        if (backKey) {
            game.harness.Back();
        } else {
            loseAGame();
            ASSERT_EQ(game.manager().gameState(), GameState::GameOver) << "the second game plays as the first";
            ASSERT_TRUE(game.harness.Click("HomeButton"));
        }
        game.harness.RunFrames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
        // These managers last across the game's own scenes, so the launcher must not find them
        // still there after either way out.
        for (const char* name : {"ScoreManager", "CoinManager", "SoundManager", "CharacterManager"})
            EXPECT_EQ(engine::SceneObject::Find(name), nullptr) << name << " goes too";
    }
}

}  // namespace
}  // namespace games::skyjump
