// Divuvu Vizovo, headless: the real scene driven by taps and clicks, on the path the
// manager generates or on a plain one laid again with chosen pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/app/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "games/temple/BulletControllerrun.h"
#include "games/temple/CameraControllerrun.h"
#include "games/temple/FireBallControllerrun.h"
#include "games/temple/Framework.h"
#include "games/temple/GameManagerrun.h"
#include "games/temple/LastGroundControllerrun.h"
#include "games/temple/ObjectReseterrun.h"
#include "games/temple/PlayerControllerrun.h"
#include "games/temple/SawTrapController.h"
#include "games/temple/Scene.h"
#include "games/temple/SpeedDownTrapControllerrun.h"
#include "games/temple/UIManagerrun.h"
#include "shell/Scene.h"

namespace games::temple {
namespace {

using engine::SceneObject;
using engine::Vec3;
using framework::GameState;

// The fixture loads "Menu" first and the temple scenes afterwards, so the launcher's scenes and
// the game's own have to be in the same catalogue.
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// The pointers lead into the manager's own pools and hold only while that manager lives, so the
// list is built again on each use. Relay empties the pools named here; one left out would keep its
// old pieces standing in the path laid next.
std::vector<Pool*> AllPools(GameManagerrun& m) {
    return {&m.listGround,   &m.listLastGround, &m.listStair,   &m.listSpeedDownTrap, &m.listThornTrap,
            &m.listSawTrap,  &m.listFireTrap,   &m.listIceTrap, &m.listTorusTrap,     &m.listBullet,
            &m.listObstacle, &m.listRock,       &m.listCoin};
}

// Fixture that each test builds for itself. The manager, player and camera are looked up on every
// call, so the accessors still work after a scene reload, while a reference that a test took
// before the reload does not.
class TempleEscape {
public:
    engine::testing::Harness harness{RegisterForTest};

    // The ad behaviour is set before the first scene loads, so nothing can ask for an ad under
    // other settings. The loads are checked with EXPECT because gtest's fatal ASSERT macros return
    // from the function and do not compile in a constructor.
    TempleEscape() {
        // Through the launcher, so the ad service exists as in the app; ads load at once.
        engine::Services().ads().SetInterstitialBehaviour(engine::AdFill::Loads, 0);
        EXPECT_TRUE(harness.Load("Menu"));
        harness.RunFrames(2);
        EXPECT_TRUE(harness.Load(std::string(framework::kTemple.gameScene)));
        harness.RunFrames(2);
    }
    GameManagerrun& manager() { return *GameManagerrun::Instance.Get(); }
    PlayerControllerrun& player() { return *manager().playerController.Get(); }
    CameraControllerrun& camera() { return *player().cameraController.Get(); }
    // A failed ASSERT here returns only from this helper; the calling test goes on and then fails
    // in its own checks. The two frames give the click time to reach the manager before the state
    // is read.
    void Start() {
        ASSERT_TRUE(harness.Click("TapToStart"));
        harness.RunFrames(2);
        ASSERT_EQ(manager().gameState(), GameState::Playing);
    }
    // One spot on the screen serves for both turning and jumping; the game picks between them by
    // where the runner is. Tests read the result straight after this call, so they count on the
    // tap being handled before it returns.
    void Tap() { harness.Tap(540, 900); }

    // Lays the path again from the first tile with only the chosen chances (the rest 0).
    void Relay(std::function<void(GameManagerrun&)> chances = {}) {
        // Order matters in this method: old pieces go back first, then the chances are set, then
        // the generator is rewound, and only then are new pieces laid. Laying before the pools are
        // emptied would leave two paths on top of each other.
        auto& m = manager();
        for (Pool* pool : AllPools(m))
            for (auto& member : pool->members)
                if (SceneObject* o = member.Get(); o && o->activeSelf()) m.ReturnToPool(*o);
        // Zeroed before the callback runs, so a test names only the chances it wants. The callback
        // may also change other fields, such as initialGround, because those are read further
        // down.
        m.coinFrequency = m.stairFrequency = m.hiddenGroundFrequency = m.trapFrequency = m.obstacleFrequency = 0;
        if (chances) chances(m);
        m.generateDirection = engine::Vectors::Forward;
        // Rewinds the generator to one tile past the first ground: with that tile at z = 0 and a
        // size of 2, laying restarts at z = 2. The direction, the leg length and both counters are
        // reset with it, or the new path would carry on in the middle of the old leg.
        m.nextPos = m.firstGround->transform().position() + Vec3(0, 0, m.groundSize.x);
        m.groundNumberOnPath = m.minGroundNumber;
        m.groundCount = m.trapCount = 0;
        // Five plain tiles come first and the random steps after them, which is why the path walk
        // below skips five tiles before it starts counting legs.
        for (int i = 0; i < 5; ++i) m.CreateGround();
        for (int i = 0; i < m.initialGround; ++i) m.CreatePath();
    }
    // Puts a piece from the pool in the place of the plain tile `slots` tiles ahead on
    // the first leg (with its coin or obstacle gone).
    SceneObject* PlaceAhead(Pool& pool, int slots) {
        // Looks only among plain tiles, so call it after a Relay that left the first leg plain; a
        // trap or stair already in the slot would stay there. The old tile is returned before a
        // piece is drawn, so when the pool is listGround the same tile may come straight back. The
        // piece still belongs to its pool.
        auto& m = manager();
        // With a tile size of 2, slots = 3 gives z = 6, the centre of a tile that reaches from z =
        // 5 to 7.
        Vec3 at = m.firstGround->transform().position() + Vec3(0, 0, m.groundSize.x * float(slots));
        for (auto& member : m.listGround.members)
            if (SceneObject* o = member.Get(); o && o->activeSelf() && Near(o->transform().position(), at))
                m.ReturnToPool(*o);
        SceneObject* piece = m.GetObject(pool);
        piece->transform().SetPosition(at);
        return piece;
    }
    // The tolerance absorbs float error from summed steps. Tiles stand 2 apart, so a neighbour
    // can't match by mistake.
    static bool Near(Vec3 a, Vec3 b) { return glm::length(a - b) < 0.01f; }

    // Runs, tapping on each corner as the runner reaches its centre.
    void RunTurning(double seconds) {
        // Time is counted in passes of a thirtieth of a second, so 20 seconds is about 600 passes.
        // A pass that taps uses up its share too, which keeps the loop finite even if the runner
        // is stuck or dead.
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            auto& p = player();
            SceneObject* corner = p.currentLastGround.Get();
            // On a corner touchDisable is set and currentLastGround names the corner. Both are
            // checked, as tapping elsewhere would make the runner jump instead of turn.
            if (p.touchDisable && corner && !p.isDead) {
                Vec3 c = corner->transform().position(), r = p.transform().position();
                // Distance left to the corner's centre, measured only along the running direction.
                // With the corner at z = 14 and the runner at z = 13.9, d is 0.1 and the tap goes
                // out; once past the centre d is negative, which still taps.
                float d = p.movingDirection == engine::Vectors::Forward ? c.z - r.z : c.x - r.x;
                if (d < 0.2f) {
                    Tap();
                    continue;
                }
            }
            harness.RunFrames(1);
        }
    }
    int Score() { return ScoreManagerrun::Instance->Score; }
};

TEST(TempleEscape, MeasuresItsPiecesAndLaysTheStartPath) {
    TempleEscape game;
    auto& m = game.manager();
    EXPECT_EQ(m.groundSize.x, 2);
    EXPECT_EQ(m.lastGroundSize.x, 2);
    EXPECT_EQ(m.sawTrapSize.x, 4);
    // A lower bound only, unlike the exact coin and bullet counts below.
    EXPECT_EQ(m.listGround.members.size() >= size_t(2 * m.initialGround), true);
    EXPECT_EQ(m.listCoin.members.size(), size_t(2 * m.initialGround));
    EXPECT_EQ(m.listBullet.members.size(), size_t(m.initialGround));
    EXPECT_EQ(m.gameState(), GameState::Prepare);
    EXPECT_FALSE(m.fireBall->activeSelf()) << "the fireball waits for the runner to get away";
    // The five plain tiles after the first one.
    for (int i = 1; i <= 5; ++i) {
        // Tiles are searched by position because the order in which the scene returns them says
        // nothing about their order on the path.
        bool found = false;
        for (auto* o : SceneObject::FindObjectsWithTag("Ground"))
            found |= TempleEscape::Near(o->transform().position(), Vec3(0, 0, 2.0f * float(i)));
        EXPECT_TRUE(found) << "tile " << i;
    }
}

// Walks the generated path from the first tile and checks its rules: legs alternate
// forward and right, slots are a tile apart (a saw trap's is longer), each stair lowers
// the rest by one, and in every leg of 4..7 slots the first and last slots are never
// special and no more than two specials come in a row.
TEST(TempleEscape, GeneratesZigZagLegsWithGapsStairsTrapsAndObstaclesByItsRules) {
    for (uint64_t seed : {3u, 11u, 29u}) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        TempleEscape game;
        // Seeded after the scene has loaded and laid its own path, so Relay draws from the start
        // of the sequence and a failing seed can be replayed.
        engine::Random::Seed(seed);
        auto& m = game.manager();
        // 45 lies above 40, where the last trap kind joins, and below 50, where corners begin to
        // get torus traps. It must be added before Relay, since the score decides the kinds while
        // the path is laid.
        ScoreManagerrun::Instance->AddScore(45);  // every trap kind
        game.Relay([](GameManagerrun& g) {
            g.stairFrequency = 0.5f;
            g.hiddenGroundFrequency = g.trapFrequency = g.obstacleFrequency = 0.3f;
            // Set inside the callback because Relay reads it afterwards as its number of steps;
            // 120 steps give enough legs for the lower bounds at the end.
            g.initialGround = 120;
        });
        // Index of the laid pieces by position, so the walk can ask what stands at a point without
        // caring which pool it came from.
        std::map<std::tuple<int, int, int>, SceneObject*> pieces;
        // Rounds to half units, so small float errors vanish: z = 5.98 and z = 6 both give 12.
        // Neighbouring tiles differ by 4 in the key and can't collide.
        auto key = [](Vec3 p) { return std::tuple{int(std::lround(p.x * 2)), int(std::lround(p.y * 2)), int(std::lround(p.z * 2))}; };
        // Only pools whose pieces fill a slot of the path are indexed. Coins, rocks and obstacles
        // would otherwise be taken for tiles, and a gap could look filled.
        for (Pool* pool : {&m.listGround, &m.listLastGround, &m.listStair, &m.listSpeedDownTrap, &m.listThornTrap,
                           &m.listSawTrap, &m.listFireTrap, &m.listIceTrap})
            for (auto& member : pool->members)
                if (SceneObject* o = member.Get(); o && o->activeSelf()) pieces[key(o->transform().position())] = o;
        // An obstacle stands on a tile, raised by the tile's height. Taking that height off gives
        // the key of the tile beneath, which lets the walk tell a blocked tile from a plain one.
        std::set<std::tuple<int, int, int>> obstacles;
        for (auto& member : m.listObstacle.members)
            if (SceneObject* o = member.Get(); o && o->activeSelf())
                obstacles.insert(key(o->transform().position() - Vec3(0, m.groundSize.y, 0)));

        // The walk starts on the first tile that Relay laid, since the first ground itself is at
        // the origin.
        Vec3 dir = engine::Vectors::Forward, at(0, 0, 2);
        int legs = 0, stairs = 0, gaps = 0, specials = 0;
        std::set<std::string> kinds;
        std::vector<char> leg;  // 'p' plain, 's' stair, 'x' special
        int pre = 5;            // the plain tiles before the first leg
        // The piece whose slot starts at a point; a saw trap's origin sits one unit into it.
        auto find = [&](Vec3 p, Vec3 d) -> SceneObject* {
            if (pieces.count(key(p))) return pieces[key(p)];
            // The tag is checked so that an ordinary piece one unit away is not accepted. For a
            // slot starting at z = 6 a saw trap is found at z = 7.
            if (pieces.count(key(p + d)) && pieces[key(p + d)]->CompareTag("SawTrap")) return pieces[key(p + d)];
            return nullptr;
        };
        // The bound stops a walk that would otherwise go on without end; the usual way out is the
        // break on three empty slots.
        for (int guard = 0; guard < 1000; ++guard) {
            SceneObject* piece = find(at, dir);
            // A saw trap fills two tiles: starting from z = 6 the next slot is at z = 10, against
            // z = 8 after any other piece.
            Vec3 next = at + dir * (piece && piece->CompareTag("SawTrap") ? 4.0f : 2.0f);
            if (!piece) {
                // A gap; the path ends after more than two in a row.
                int run = 0;
                // Moves forward over the empty slots and counts them, stopping at three. One or
                // two are a gap inside the leg and the walk resumes at the piece behind it. Three
                // can't be a legal gap, so the path has ended.
                while (run < 3 && !find(at, dir)) {
                    at += dir * 2.0f;
                    ++run;
                }
                // The leg under way at the end is dropped unchecked, because no corner closes it
                // and it may be shorter than four slots.
                if (run > 2) break;
                // Each missing tile counts as a special slot, so gaps are held to the same rules
                // as traps and obstacles.
                for (int i = 0; i < run; ++i) leg.push_back('x');
                gaps += run;
                continue;
            }
            const std::string& tag = piece->tag;
            kinds.insert(tag);
            if (tag == "LastGround") {
                // A leg is judged only when its closing corner is reached, and only if the plain
                // opening tiles are behind. A saw trap adds one entry to the leg although it
                // covers two tiles.
                if (pre <= 0) {
                    ++legs;
                    ASSERT_GE(leg.size(), 4u) << "leg " << legs;
                    ASSERT_LE(leg.size(), 7u) << "leg " << legs;
                    EXPECT_NE(leg.front(), 'x') << "leg " << legs << " starts with a special tile";
                    EXPECT_NE(leg.back(), 'x') << "leg " << legs << " ends with a special tile";
                    // Slides a window of three over the leg: p x x p passes, while p x x x p fails
                    // at i = 3.
                    for (size_t i = 2; i < leg.size(); ++i)
                        EXPECT_FALSE(leg[i] == 'x' && leg[i - 1] == 'x' && leg[i - 2] == 'x') << "leg " << legs;
                }
                pre = 0;
                leg.clear();
                // Turning flips between the two directions, and the next slot starts one corner
                // width along the new one. The height does not change at a corner.
                dir = dir == engine::Vectors::Forward ? engine::Vectors::Right : engine::Vectors::Forward;
                at = at + dir * 2.0f;
                continue;
            }
            if (pre > 0) {
                --pre;
                EXPECT_EQ(tag, "Ground");
                at = next;
                continue;
            }
            // A stair has its own letter, so it may open or close a leg and breaks a run of
            // specials. The slot after it is looked for one unit lower; without that shift the
            // walk would see nothing but empty slots from here on.
            if (tag == "Stair") {
                ++stairs;
                leg.push_back('s');
                next += Vec3(0, -1, 0);
            } else if (tag == "Ground" && !obstacles.count(key(at))) {
                leg.push_back('p');
            } else {
                // Reached by trap tiles and by plain tiles that carry an obstacle.
                ++specials;
                leg.push_back('x');
            }
            at = next;
        }
        // These lower bounds keep the test from passing on nothing: a walk that stopped early
        // would have checked hardly any legs and met no gaps, stairs or traps.
        EXPECT_GE(legs, 10) << "the walk follows the whole path";
        EXPECT_GT(stairs, 0);
        EXPECT_GT(gaps, 0);
        EXPECT_GT(specials, 0);
        EXPECT_LT(at.y, -0.5f) << "stairs lowered the path";
        EXPECT_TRUE(kinds.count("SawTrap")) << "a saw trap's longer slot was walked";
    }
}

TEST(TempleEscape, TrapKindsComeWithTheScore) {
    // Each row gives a score and the exact set of kinds expected there. 9 and 10 sit on either
    // side of one threshold, so an error of one point shows up.
    struct Case {
        int score;
        std::set<std::string> kinds;
    } cases[] = {
        {0, {"SpeedDownTrap"}},
        {9, {"SpeedDownTrap"}},
        {10, {"SpeedDownTrap", "ThornTrap"}},
        {25, {"SpeedDownTrap", "ThornTrap", "FireTrap"}},
        {35, {"SpeedDownTrap", "ThornTrap", "FireTrap", "IceTrap"}},
        {40, {"SpeedDownTrap", "ThornTrap", "FireTrap", "IceTrap", "SawTrap"}},
    };
    TempleEscape game;
    auto& m = game.manager();
    for (const Case& c : cases) {
        // AddScore adds to what is there, so without the reset the third row would be tested at 19
        // instead of 10.
        ScoreManagerrun::Instance->Reset();
        ScoreManagerrun::Instance->AddScore(c.score);
        std::set<std::string> seen;
        // Sets are compared exactly, so every kind has to turn up in the 200 draws. If five kinds
        // were equally likely, the chance of missing one would be far below one in a billion. Each
        // trap goes back at once, so the pool does not drain.
        for (int i = 0; i < 200; ++i) {
            SceneObject* trap = m.PickATrap();
            ASSERT_NE(trap, nullptr);
            seen.insert(trap->tag);
            m.ReturnToPool(*trap);
        }
        EXPECT_EQ(seen, c.kinds) << "score " << c.score;
    }
}

TEST(TempleEscape, CornersGetTorusTrapsFromScoreFiftyUnlessSomethingIsOnTheLine) {
    // The two scores stand on either side of the threshold: no torus trap at 49, at least one at
    // 50.
    for (int score : {49, 50}) {
        TempleEscape game;
        ScoreManagerrun::Instance->AddScore(score);
        // A chance above 1 passes whatever a draw between 0 and 1 gives. Corners may still stay
        // empty when something is on the line, so the count is only required to be above zero.
        game.Relay([](GameManagerrun& g) { g.trapFrequency = 1.01f; });
        int tori = 0;
        for (auto& member : game.manager().listTorusTrap.members) tori += member->activeSelf();
        if (score == 49) {
            EXPECT_EQ(tori, 0);
            continue;
        }
        EXPECT_GT(tori, 0);
        // Each stands one corner beyond a corner, raised by a corner's height.
        for (auto& member : game.manager().listTorusTrap.members) {
            if (!member->activeSelf()) continue;
            Vec3 p = member->transform().position();
            // The path leaves a corner along x or along z, so either neighbour position will do,
            // and any one corner that fits is enough.
            bool beyond = false;
            for (auto* corner : SceneObject::FindObjectsWithTag("LastGround")) {
                Vec3 c = corner->transform().position() + Vec3(0, game.manager().lastGroundSize.y, 0);
                beyond |= TempleEscape::Near(p, c + Vec3(2, 0, 0)) || TempleEscape::Near(p, c + Vec3(0, 0, 2));
            }
            EXPECT_TRUE(beyond) << p.x << " " << p.z;
        }
    }
}

TEST(TempleEscape, APlainPathRunsTurnsAtCornersAndRecyclesWhatThePlayerPassed) {
    TempleEscape game;
    game.Relay();
    game.Start();
    // Taken before the run, to compare with the number of tiles still out after 20 seconds of
    // recycling.
    size_t before = 0;
    for (auto& member : game.manager().listGround.members) before += member->activeSelf();
    game.RunTurning(20);
    auto& p = game.player();
    ASSERT_FALSE(p.isDead);
    EXPECT_GE(game.Score(), 6) << "a point per turn";
    Vec3 r = p.transform().position();
    EXPECT_GT(r.x, 20);
    EXPECT_GT(r.z, 20);
    // Everything behind is back in its pool; the path ahead keeps its length.
    size_t after = 0;
    for (auto& member : game.manager().listGround.members) {
        if (!member->activeSelf()) continue;
        ++after;
        Vec3 q = member->transform().position();
        // The path only goes towards +x and +z, so x + z measures progress on either kind of leg.
        // For a runner at (22, 24) the sum is 46, and a tile at 16 or less should have been
        // recycled.
        EXPECT_GT(q.x + q.z, r.x + r.z - 30) << "a passed tile is still out";
    }
    // The count may drift a little because only plain tiles are counted, and their share of the
    // path changes with the corners and leg lengths that happen to be out.
    EXPECT_NEAR(double(after), double(before), 4);
    // So are the rocks under the passed corners (triggers, as coins and obstacles are).
    for (auto& member : game.manager().listRock.members) {
        if (!member->activeSelf()) continue;
        Vec3 q = member->transform().position();
        EXPECT_GT(q.x + q.z, r.x + r.z - 30) << "a passed rock is still out";
    }
    EXPECT_LE(game.manager().listRock.members.size(), size_t(game.manager().initialGround)) << "no pool grew";
    // The fireball followed round every corner, on the path and close behind.
    SceneObject* ball = game.manager().fireBall.Get();
    ASSERT_TRUE(ball->activeSelf());
    EXPECT_GT(ball->transform().position().y, 0.5f) << "still on the path";
    EXPECT_LT(engine::Distance(ball->transform().position(), r), game.manager().maxDistance + 3);
    EXPECT_TRUE(p.sceneObject().activeSelf());
    // Pool pieces are put back under the manager, so a runner with a parent would mean the wall
    // had treated it as one of them.
    EXPECT_EQ(p.transform().parent(), nullptr) << "the recycling wall leaves the runner alone";
}

TEST(TempleEscape, ATapOnACornerTurnsAndCentresTheRunnerOnTheNewLeg) {
    TempleEscape game;
    game.Relay();
    game.Start();
    auto& p = game.player();
    while (!p.touchDisable && !p.isDead) game.harness.RunFrames(1);
    // Kept from before the tap, as the checks below need the corner that was turned on even if the
    // player's own reference moves on. It is also null if the loop above ended by death.
    SceneObject* corner = p.currentLastGround.Get();
    ASSERT_NE(corner, nullptr);
    // Lets the runner get some way onto the corner, so the turn happens off centre and the later
    // position check has something to prove.
    game.harness.RunSeconds(0.1);
    game.Tap();
    EXPECT_EQ(p.movingDirection, engine::Vectors::Right);
    EXPECT_EQ(game.Score(), 1);
    EXPECT_EQ(p.jumpCount, 0) << "a tap on a corner never jumps";
    auto* lit = corner->GetComponent<LastGroundControllerrun>();
    EXPECT_EQ(lit->meshFilter->mesh(), lit->highLightMesh);
    game.harness.RunSeconds(0.6);
    // After a turn to the right the leg runs along x, so being centred means sharing the corner's
    // z.
    EXPECT_NEAR(p.transform().position().z, corner->transform().position().z, 1e-3);
    EXPECT_NEAR(p.transform().eulerAngles().y, 90, 0.5);
}

TEST(TempleEscape, AMissedCornerDropsTheRunnerWithoutAPoint) {
    TempleEscape game;
    game.Relay();
    game.Start();
    // GameCount is static and may already have been raised by earlier tests in the same process,
    // so only the difference is checked.
    int before = GameManagerrun::GameCount;
    // With no taps, the runner goes straight over the first corner.
    game.harness.RunSeconds(5);
    auto& p = game.player();
    EXPECT_TRUE(p.isDead);
    EXPECT_EQ(game.Score(), 0);
    EXPECT_EQ(game.manager().gameState(), GameState::GameOver);
    EXPECT_EQ(GameManagerrun::GameCount, before + 1) << "one game over, one count";
    EXPECT_LT(p.transform().position().y, -3) << "it falls off the corner";
}

TEST(TempleEscape, TapsJumpThenJumpAgainInTheAirAndNoMore) {
    TempleEscape game;
    game.Relay();
    game.Start();
    // Gives the runner time to settle on the tiles, so the height read next is its true standing
    // height.
    game.harness.RunSeconds(0.3);
    auto& p = game.player();
    auto* sound = SoundManagerrun::Instance.Get();
    float ground = p.transform().position().y;
    game.Tap();
    EXPECT_EQ(p.jumpCount, 1);
    game.harness.RunSeconds(0.2);
    EXPECT_GT(p.transform().position().y, ground + 1);
    // Sent while the runner is more than a unit up, so it has to count as the jump in the air and
    // not as a new one from the ground.
    game.Tap();
    EXPECT_EQ(p.jumpCount, 2);
    EXPECT_TRUE(p.GetComponent<engine::Animator>()->IsInState("Santo")) << "the somersault";
    EXPECT_GT(sound->doubleJump.simultaneousPlayCount, 0) << "the double-jump sound";
    game.Tap();
    EXPECT_EQ(p.jumpCount, 2) << "a third tap does nothing";
    game.harness.RunSeconds(1.6);
    EXPECT_EQ(p.jumpCount, 0) << "landed";
    EXPECT_NEAR(p.transform().position().y, ground, 0.05);
}

TEST(TempleEscape, AGapKillsARunnerThatDoesNotJumpIt) {
    // Both cases use the same gap, so the jump alone accounts for the different outcome.
    for (bool jump : {false, true}) {
        SCOPED_TRACE(jump ? "jumped" : "walked in");
        TempleEscape game;
        game.Relay();
        auto& m = game.manager();
        // PlaceAhead swaps in a tile whose reference is then at hand, and returning that tile
        // leaves the slot empty.
        m.ReturnToPool(*game.PlaceAhead(m.listGround, 3));  // the slot from z = 5 to 7
        game.Start();
        auto& p = game.player();
        while (p.transform().position().z < 4.2f) game.harness.RunFrames(1);
        // The runner is at about z = 4.2 here, some 0.8 before the edge of the gap at z = 5.
        if (jump) game.Tap();
        for (int f = 0; f < 48 && !p.isDead; ++f) game.harness.RunFrames(1);
        EXPECT_EQ(p.isDead, !jump);
        if (jump) {
            // The far edge of the gap is at z = 7, so 9 also shows that it landed and ran over the
            // next tile.
            EXPECT_GT(p.transform().position().z, 9);
            continue;
        }
        EXPECT_EQ(m.gameState(), GameState::GameOver);
        Vec3 fell = p.transform().position();
        game.harness.RunSeconds(1);
        // Old position minus new, so a fall gives a positive y and forward motion a negative z.
        // Falling 6 while moving 2 ahead gives (0, 6, -2), and 2 / 6 is the expected third.
        Vec3 drop = fell - p.transform().position();
        EXPECT_GT(drop.y, 5) << "it drops into the gap";
        EXPECT_NEAR(-drop.z / drop.y, 1.0f / 3, 0.02f) << "steeply: three down for one ahead";
    }
}

TEST(TempleEscape, ATapBeforeTheCameraFollowsDoesNotJump) {
    TempleEscape game;
    game.Relay();
    auto& cam = game.camera();
    // Set before Start, so the very first playing frames see them. In the jump test the same tap
    // after the same 0.3 seconds does jump, so these flags are what holds it back here.
    cam.stop = true;
    cam.stopCheck = true;
    game.Start();
    game.harness.RunSeconds(0.3);
    game.Tap();
    EXPECT_EQ(game.player().jumpCount, 0);
}

TEST(TempleEscape, TheCameraKeepsItsDistanceAndDropsWithTheStairs) {
    TempleEscape game;
    game.Relay();
    auto& m = game.manager();
    // Slot 4 puts the stair at z = 8; the tiles from z = 10 onwards are the ones lowered next.
    game.PlaceAhead(m.listStair, 4)->transform().SetEulerAngles({0, 270, 0});
    // The tiles after the stair are one lower.
    for (auto& member : m.listGround.members)
        if (member->activeSelf() && member->transform().position().z > 9) member->transform().Translate({0, -1, 0});
    game.Start();
    auto& cam = game.camera();
    EXPECT_FALSE(cam.stop) << "the runner starts in the lower right of the view";
    // The distance the camera started with, copied so that its position three seconds later can be
    // held against it.
    Vec3 offset = cam.originalDistance;
    game.harness.RunSeconds(3);
    auto& p = game.player();
    ASSERT_FALSE(p.isDead);
    EXPECT_LT(p.transform().position().y, 0.2f) << "down the stair";
    Vec3 now = cam.transform().position() - p.transform().position();
    EXPECT_NEAR(now.x, offset.x, 0.3);
    EXPECT_NEAR(now.z, offset.z, 0.6);
    EXPECT_NEAR(now.y, offset.y, 0.1) << "the camera went down with the runner";
    // The material's band has to sink by the same one unit as the stair, or the rocks would fade
    // at the wrong height for the lowered path.
    EXPECT_NEAR(cam.rockMaterial->GetFloat("_StartY"), cam.originalTopY - 1, 0.05);
    EXPECT_NEAR(cam.rockMaterial->GetFloat("_EndY"), cam.originalBottomY - 1, 0.05);
    // Every rock draws with that material, so the whole abyss follows the band.
    for (auto* rock : SceneObject::FindObjectsWithTag("Rock"))
        for (auto* r : rock->GetComponentsInChildren<engine::MeshRenderer>())
            EXPECT_EQ(r->sharedMaterial(), cam.rockMaterial) << rock->name;
}

TEST(TempleEscape, EachTrapActsOnTheRunner) {
    struct Case {
        const char* name;
        // A pointer to member, because the table is built before any game exists. It is applied to
        // each new manager with m.*c.pool.
        Pool GameManagerrun::*pool;
        bool kills;
        std::function<void(TempleEscape&, SceneObject& trap)> check;
    };
    Case cases[] = {
        {"speed-down", &GameManagerrun::listSpeedDownTrap, false,
         [](TempleEscape& g, SceneObject&) {
             // Checked after a further 1.5 seconds of running, so the slowdown must have worn off
             // by then.
             EXPECT_EQ(g.player().movingSpeed, g.player().maxMovingSpeed) << "full speed again on the next tile";
         }},
        {"thorn", &GameManagerrun::listThornTrap, true,
         [](TempleEscape&, SceneObject& trap) {
             EXPECT_NEAR(trap.transform().position().y, 0.6f, 1e-3) << "the spikes rose";
         }},
        {"fire", &GameManagerrun::listFireTrap, true,
         [](TempleEscape& g, SceneObject&) {
             EXPECT_NE(SceneObject::Find("FiredParticle(Clone)"), nullptr);
             auto* r = g.player().main->GetComponent<engine::MeshRenderer>();
             EXPECT_EQ(r->sharedMaterial()->GetFloat("_Metallic"), 1) << "scorched";
         }},
        {"ice", &GameManagerrun::listIceTrap, true,
         [](TempleEscape& g, SceneObject&) {
             // Searched under the runner's own transform and not in the whole scene, which proves
             // that the particle is attached to the runner.
             EXPECT_NE(g.player().transform().Find("FreezingParticle(Clone)"), nullptr) << "frozen on the runner";
             EXPECT_FALSE(g.player().GetComponent<engine::Animator>()->enabled());
         }},
        {"saw", &GameManagerrun::listSawTrap, true, {}},
        {"obstacle", &GameManagerrun::listObstacle, true, {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each trap, since most cases end in death and change the runner.
        TempleEscape game;
        game.Relay();
        auto& m = game.manager();
        SceneObject* trap = nullptr;
        // An obstacle stands on a tile instead of replacing it, so the plain tile at z = 6 stays
        // and the obstacle is set on top of it.
        if (c.pool == &GameManagerrun::listObstacle) {
            trap = m.GetObject(m.listObstacle);
            trap->transform().SetPosition({0, m.groundSize.y, 6});
        } else {
            // Slot 3 puts the trap at z = 6, straight ahead on the first leg.
            trap = game.PlaceAhead(m.*c.pool, 3);
            if (trap->CompareTag("SawTrap")) {
                // It takes this slot and the next one.
                m.ReturnToPool(*game.PlaceAhead(m.listGround, 4));
                trap->transform().SetEulerAngles({0, 270, 0});
                // Moves the saw from z = 6 to z = 7, the middle of its two slots from z = 5 to 9.
                // World space is needed because the trap has just been turned, and its own z axis
                // no longer points along the path.
                trap->transform().Translate({0, 0, 1}, engine::Space::World);
            }
        }
        game.Start();
        int before = GameManagerrun::GameCount;
        bool slowed = false;
        for (int f = 0; f < 45 && !game.player().isDead; ++f) {
            game.harness.RunFrames(1);
            auto& r = game.player();
            // Sampled on every frame because the effect ends on the next tile and would be gone by
            // the end of the loop. Speed and jump force must be at their minimum in the same
            // frame.
            slowed |= r.movingSpeed == r.minMovingSpeed && r.jumpForce == r.minJumpForce;
        }
        EXPECT_EQ(game.player().isDead, c.kills);
        // Read at the moment of death, so the sideways push can be measured 0.3 seconds later.
        float deathX = game.player().transform().position().x;
        game.harness.RunSeconds(0.3);
        if (!c.kills) {
            EXPECT_TRUE(slowed);
            game.harness.RunSeconds(1.5);
        } else {
            EXPECT_EQ(m.gameState(), GameState::GameOver);
            EXPECT_EQ(GameManagerrun::GameCount, before + 1);
            EXPECT_FALSE(game.player().GetComponent<engine::Rigidbody>()->isKinematic());
            EXPECT_GT(game.player().transform().position().x, deathX + 0.5f) << "pushed off to the right";
        }
        // The saw and the obstacle have an empty check, and calling an empty std::function throws.
        if (c.check) c.check(game, *trap);
    }
}

TEST(TempleEscape, ATorusTrapShootsOnceTheRunnerIsOnItsLineAndTheBulletKills) {
    TempleEscape game;
    game.Relay();
    auto& m = game.manager();
    // Beyond the end of the first straight, facing back down it.
    SceneObject* torus = m.GetObject(m.listTorusTrap);
    game.harness.RunSeconds(0.3);
    EXPECT_EQ(SceneObject::FindWithTag("Bullet"), nullptr) << "no aim while still at the origin";
    // The same x as the runner and 20 units ahead puts the trap on its line, so the shot has to
    // come back along -z.
    torus->transform().SetPosition({0, 1, 20});
    game.harness.RunSeconds(0.2);
    SceneObject* bullet = SceneObject::FindWithTag("Bullet");
    ASSERT_NE(bullet, nullptr) << "a runner already on the line draws the shot at once";
    EXPECT_EQ(bullet->GetComponent<BulletControllerrun>()->dir, engine::Vectors::Back);
    // The bullet is already on its way before the run starts, so the runner meets it head on.
    game.Start();
    game.harness.RunSeconds(2);
    EXPECT_TRUE(game.player().isDead);
}

TEST(TempleEscape, TheFireballRollsOnceTheRunnerIsAwayAndFlattensAStandingRunner) {
    TempleEscape game;
    game.Relay([](GameManagerrun& g) { g.hiddenGroundFrequency = 0; });
    auto& m = game.manager();
    // A one-tile gap it must jump.
    game.PlaceAhead(m.listGround, 2)->SetActive(false);
    // Makes sure of a tile from z = 5 to 7 for landing behind the gap, which spans z = 3 to 5.
    game.PlaceAhead(m.listGround, 3);
    game.Start();
    auto& p = game.player();
    game.Tap();  // over the gap
    game.harness.RunSeconds(1.0);
    // Not released yet after one second; the fireball waits until the runner is maxDistance ahead.
    EXPECT_FALSE(m.fireBall->activeSelf());
    game.harness.RunSeconds(1.5);
    ASSERT_TRUE(m.fireBall->activeSelf()) << "released " << m.maxDistance << " units behind";
    // The runner stops; the fireball comes on and crosses the gap.
    m.PrepareGame();
    // Read after the runner has been stopped and before the fireball arrives, so only the death by
    // fireball is counted.
    int before = GameManagerrun::GameCount;
    game.harness.RunSeconds(4);
    EXPECT_TRUE(p.isDead);
    EXPECT_EQ(m.gameState(), GameState::GameOver);
    EXPECT_EQ(GameManagerrun::GameCount, before + 1);
    EXPECT_NEAR(p.transform().localScale().z, 0.1f, 1e-3) << "flattened";
    EXPECT_GT(m.fireBall->transform().position().y, 0.5f) << "it jumped the gap";
    // The fireball keeps rolling for two more seconds, which would raise the count again if a dead
    // runner could still be hit.
    game.harness.RunSeconds(2);
    EXPECT_EQ(GameManagerrun::GameCount, before + 1) << "rolling over a dead runner ends nothing again";
}

TEST(TempleEscape, CoinsCountIntoTheGamesKeyAndRiseAway) {
    TempleEscape game;
    game.Relay();
    auto& m = game.manager();
    SceneObject* coin = m.GetObject(m.listCoin);
    // On the runner's line at body height. Relay laid no coins of its own, so the total of 1 can
    // only come from this one, given that the stored count starts at zero.
    coin->transform().SetPosition({0, 1.1f, 4});
    game.Start();
    game.harness.RunSeconds(1.2);
    EXPECT_EQ(engine::Prefs::GetInt("COINSRUN"), 1);
    game.harness.RunSeconds(1.1);
    EXPECT_FALSE(coin->activeSelf()) << "back in the pool after its rise";
}

TEST(TempleEscape, PoolsGrowWhenEmptyAndReusedTrapsStartAfresh) {
    TempleEscape game;
    auto& m = game.manager();
    size_t size = m.listBullet.members.size();
    // Runs size + 1 times without returning a bullet. The first draws use up the pool and the last
    // one has to add a new member.
    for (size_t i = 0; i <= size; ++i) ASSERT_NE(m.GetBullet(), nullptr);
    EXPECT_EQ(m.listBullet.members.size(), size + 1) << "an empty pool grows by one";

    SceneObject* saw = m.GetObject(m.listSawTrap);
    saw->transform().SetPosition({30, 0, 30});
    auto* blade = saw->GetComponent<SawTrapController>()->gear.Get();
    float spin = blade->transform().localEulerAngles().z;
    game.harness.RunSeconds(0.5);
    // Half a second at 300 degrees a second is 150 degrees. DeltaAngle gives the shortest signed
    // difference, so the wait must stay under 0.6 seconds, or the result would pass 180 and change
    // sign.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(spin, blade->transform().localEulerAngles().z), -150, 4)
        << "300 degrees a second, backwards on the first leg";
    game.harness.RunSeconds(0.8);
    // 1.3 seconds have passed since the saw was taken out, so 0.65 means that the blade slides
    // about half a unit a second.
    EXPECT_NEAR(blade->transform().localPosition().x, 0.65f, 0.05f);
    game.harness.RunSeconds(0.8);
    EXPECT_EQ(saw->GetComponent<SawTrapController>()->turn, 1) << "the spin turns round at the end of the sweep";
    m.ReturnToPool(*saw);
    // Draws until the returned saw comes round again, since the pool need not hand it out first.
    // Saws drawn on the way stay out.
    while (m.GetObject(m.listSawTrap) != saw) {}
    EXPECT_NEAR(blade->transform().localPosition().x, 0, 0.05) << "a reused saw starts from its own pose";
    EXPECT_EQ(saw->GetComponent<SawTrapController>()->turn, -1);

    SceneObject* slow = m.GetObject(m.listSpeedDownTrap);
    // Lets the animation run before the trap is returned. If the frame index or mesh were kept,
    // the check 0.06 seconds after reuse would show it.
    game.harness.RunSeconds(0.17);
    m.ReturnToPool(*slow);
    while (m.GetObject(m.listSpeedDownTrap) != slow) {}
    auto* frames = slow->GetComponent<SpeedDownTrapControllerrun>();
    game.harness.RunSeconds(0.06);
    EXPECT_EQ(frames->objectCount, 0);
    EXPECT_EQ(frames->meshFilter->mesh(), frames->listSPtrapMesh[0]) << "a reused trap starts from its first frame";
}

TEST(TempleEscape, ABulletThatLeavesTheViewGoesBackToItsPool) {
    TempleEscape game;
    auto& m = game.manager();
    SceneObject* bullet = m.GetBullet();
    bullet->transform().SetPosition({0, 1.5f, 10});
    bullet->GetComponent<BulletControllerrun>()->dir = engine::Vectors::Back;
    game.harness.RunSeconds(4);
    EXPECT_FALSE(bullet->activeSelf());
    // Being back under the manager as well as inactive shows that the bullet was returned to the
    // pool and not merely switched off.
    EXPECT_EQ(bullet->transform().parent(), &m.transform());
}

TEST(TempleEscape, TheRecyclingWallTakesOnlyPoolPieces) {
    TempleEscape game;
    auto& m = game.manager();
    auto* wall = engine::FindObjectOfType<ObjectReseterrun>();
    ASSERT_NE(wall, nullptr);
    auto* runner = game.player().GetComponent<engine::CharacterController>();
    // The trigger is called directly, so the test covers the wall's decision about a collider
    // without moving anything into it.
    wall->OnTriggerEnter(*runner);
    EXPECT_TRUE(runner->sceneObject().activeSelf()) << "the runner is no pool piece";
    // A rock only goes back; a tile also brings one new step, where the path goes on.
    SceneObject* rock = m.GetObject(m.listRock);
    rock->transform().SetPosition({50, 0, 50});
    wall->OnTriggerEnter(*rock->GetComponent<engine::Collider>());
    EXPECT_FALSE(rock->activeSelf());
    // A returned piece is put back at the origin, so it does not keep the place where it was last
    // used.
    EXPECT_EQ(rock->transform().position(), Vec3(0));
    auto live = [&] {
        int n = 0;
        // Counts the pieces that make up path slots. At score 0 SpeedDownTrap is the only trap
        // kind that can be laid, so the other traps need no entry.
        for (auto* tag : {"Ground", "LastGround", "Stair", "SpeedDownTrap"}) n += int(SceneObject::FindObjectsWithTag(tag).size());
        return n;
    };
    int before = live();
    Vec3 next = m.nextPos;
    SceneObject* tile = SceneObject::FindWithTag("Ground");
    wall->OnTriggerEnter(*tile->GetComponent<engine::Collider>());
    // One tile goes back and one new piece is laid, so the number stays equal; the changed nextPos
    // shows that a step was really taken.
    EXPECT_EQ(live(), before);
    EXPECT_NE(m.nextPos, next) << "one step further";
}

TEST(TempleEscape, GameOverShowsThePanelWithAnInterstitialAndRestartReloads) {
    TempleEscape game;
    game.Relay();
    game.Start();
    // Given after Start and followed by a missed corner, which scores nothing, so the panel must
    // show exactly 3.
    ScoreManagerrun::Instance->AddScore(3);
    // Clears what the start-up wrote to the log, so the count of 1 further down covers this game
    // over alone.
    engine::Log::Clear();
    game.harness.RunSeconds(5);
    ASSERT_EQ(game.manager().gameState(), GameState::GameOver);
    // The panel comes some time after the game over, so the test waits again before looking for
    // it.
    game.harness.RunSeconds(1.6);
    auto* ui = UIManagerrun::Instance.Get();
    EXPECT_TRUE(ui->menuButtons->activeInHierarchy());
    EXPECT_EQ(ui->finalScore->text(), "3");
    EXPECT_EQ(engine::Log::Count("AdsOk"), 1) << "ShowBanner shows the loaded interstitial";
    ASSERT_TRUE(game.harness.Click("RestartButton"));
    game.harness.RunSeconds(0.4);
    EXPECT_EQ(GameManagerrun::Instance->gameState(), GameState::Prepare) << "the restart reloaded the scene";
    EXPECT_EQ(ScoreManagerrun::Instance->Score, 0);
}

TEST(TempleEscape, InstructionsShowOnceAfterInstallation) {
    TempleEscape game;
    // The panel appears with a delay. The second load waits just as long, otherwise its absence
    // there would prove nothing.
    game.harness.RunSeconds(0.6);
    auto* ui = UIManagerrun::Instance.Get();
    EXPECT_TRUE(ui->instructions->activeInHierarchy());
    EXPECT_EQ(engine::Prefs::GetInt("HYPERKIT_INSTRUCTIONS_SHOWN"), 999);
    // A tap through the panel starts the game and closes it.
    game.harness.PressKey(engine::Key::Space);
    game.harness.RunFrames(4);
    EXPECT_EQ(game.manager().gameState(), GameState::Playing);
    EXPECT_FALSE(ui->instructions->activeInHierarchy());
    // The same preferences are still in place for this load, so the stored mark has to keep the
    // panel away.
    ASSERT_TRUE(game.harness.Load(std::string(framework::kTemple.gameScene)));
    game.harness.RunSeconds(0.6);
    EXPECT_FALSE(UIManagerrun::Instance->instructions->activeInHierarchy());
}

TEST(TempleEscape, TheSelectedCharacterDressesTheNextRun) {
    TempleEscape game;
    // Pays for the unlock further on; without coins the button would have nothing to spend.
    CoinManagerrun::Instance->AddCoins(40);
    ASSERT_TRUE(game.harness.Click("CharacterSelectBtn"));
    game.harness.RunFrames(3);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), framework::kTemple.characterScene);
    // A drag of 310 pixels to the left brings the next character to the middle, and the second
    // that follows lets the movement come to rest before the button is pressed.
    game.harness.Swipe({700, 960}, {390, 960}, 0.2);
    game.harness.RunSeconds(1);
    ASSERT_TRUE(game.harness.Click("UnlockButton"));
    EXPECT_GT(SoundManagerrun::Instance->unlock.simultaneousPlayCount, 0) << "the unlock sound";
    game.harness.RunFrames(1);
    EXPECT_EQ(engine::Prefs::GetInt("MONK"), 1);
    ASSERT_TRUE(game.harness.Click("SelectButon"));
    game.harness.RunFrames(3);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), framework::kTemple.gameScene);
    // The selection is passed between the scenes as an index, and the game scene picks the
    // matching mesh when it loads.
    EXPECT_EQ(engine::Prefs::GetInt("HYPERKIT_CURRENT_CHARACTER_RUN"), 1);
    auto* main = game.player().main->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(main->mesh()->name, "temple.look.Monk.main");
}

TEST(TempleEscape, BestScoreAndCoinsSurviveAnAppRestart) {
    TempleEscape game;
    game.Start();
    ScoreManagerrun::Instance->AddScore(7);
    CoinManagerrun::Instance->AddCoins(5);
    // Written out explicitly before the restart, as the values checked below have to come from
    // storage and not from the old objects.
    engine::Prefs::Save();
    game.harness.RestartApp();
    ASSERT_TRUE(game.harness.Load(std::string(framework::kTemple.gameScene)));
    game.harness.RunFrames(2);
    // No game over took place, so the best score must have been raised while points were being
    // added.
    EXPECT_EQ(ScoreManagerrun::Instance->HighScore, 7);
    EXPECT_EQ(CoinManagerrun::Instance->Coins, 5);
    EXPECT_EQ(engine::Prefs::GetInt("HIGHSCORERUN"), 7);
    EXPECT_EQ(engine::Prefs::GetInt("COINSRUN"), 5);
}

TEST(TempleEscape, TheBackKeyAndTheMenuButtonLeaveForTheLauncher) {
    for (bool button : {false, true}) {
        SCOPED_TRACE(button ? "MENU" : "back key");
        TempleEscape game;
        game.Relay();
        game.Start();
        // The menu button is on the game-over panel, so this case first has to lose a game, while
        // the back key is pressed in the middle of a run.
        if (button) {
            game.harness.RunSeconds(5);  // past the first corner: game over
            game.harness.RunSeconds(1.6);
            ASSERT_TRUE(game.harness.Click("HomeButton"));
        } else {
            game.harness.Back();
        }
        game.harness.RunFrames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
        // The score manager outlives ordinary scene changes, so leaving the game has to remove it
        // on purpose or it would linger in the launcher.
        EXPECT_EQ(SceneObject::Find("ScoreManager"), nullptr) << "the persistent objects go too";
    }
}

}  // namespace
}  // namespace games::temple
