// Dorude's path: the start, the runs and corners, the moving tiles and their rules,
// the tap, and tiles leaving the screen.
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

#include "engine/core/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "games/crossy/GoldControllercrosy.h"
#include "tests/games/crossy/Dorude.h"

namespace games::crossy::testing {
namespace {

using engine::Vec3;
using framework::GameState;

engine::Bounds SlabOf(const PlaneControllercrosy& tile) {
    return tile.sceneObject().GetComponentInChildren<engine::Renderer>()->bounds();
}
bool IsLeftRun(const PlaneControllercrosy& tile) {
    return std::fabs(tile.transform().right().x) < 0.5f;  // turned a quarter about the vertical
}
// The coordinate along the tile's run: Z on a forward run, X on a left run.
float Along(const PlaneControllercrosy& tile) {
    return IsLeftRun(tile) ? tile.transform().position().x : tile.transform().position().z;
}
int CoinsUnder(const PlaneControllercrosy& tile) {
    return int(tile.sceneObject().GetComponentsInChildren<GoldControllercrosy>().size());
}

TEST(DorudePath, StartsWithTheFirstPlaneFiveAheadAndThreeBehindInTheDrawnTheme) {
    std::set<bool> themes;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        Dorude game(seed);
        auto& m = game.manager();
        EXPECT_EQ(Vec3(m.xPlaneScale, m.yPlaneScale, m.zPlaneScale), Vec3(4, 1, 6)) << "the template's size";
        // The start tiles, in order: under the runner and five ahead, then three behind,
        // of which those already left of the screen's edge are gone.
        auto tiles = game.StaticTiles();
        ASSERT_GE(tiles.size(), 6u);
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(tiles[i]->transform().position(), Vec3(0, -1.5f, 6.0f * float(i))) << "tile " << i;
            EXPECT_FALSE(tiles[i]->isMove);
        }
        engine::Camera* camera = engine::Camera::main();
        for (float z : {-6.0f, -12.0f, -18.0f}) {
            bool present = false;
            for (auto* t : tiles) present |= t->transform().position() == Vec3(0, -1.5f, z);
            bool gone = camera->WorldToScreenPoint({0, -1.5f, z}).x < PlaneControllercrosy::kLeftScreenEdge;
            EXPECT_NE(present, gone) << "behind at " << z;
        }
        EXPECT_EQ(&tiles[0]->sceneObject(), m.firstPlane.Get());
        // The first plane wears the theme's look; snow falls in winter only.
        auto* top = tiles[0]->transform().Find("Top")->sceneObject().GetComponent<engine::MeshRenderer>();
        auto* themed = tiles[1]->transform().Find("Top")->sceneObject().GetComponent<engine::MeshRenderer>();
        EXPECT_EQ(top->GetColor(), themed->GetColor()) << "seed " << seed;
        EXPECT_EQ(m.normalPlane.name(), m.isWinter ? "WinterPlane" : "SummerPlane");
        EXPECT_EQ(m.movingPlane.name(), m.isWinter ? "WinterMovingPlane" : "MovingPlane");
        EXPECT_EQ(m.snowParticle->activeSelf(), m.isWinter);
        EXPECT_LE(int(m.transform().childCount()), m.totalPlaneOnScene);
        themes.insert(m.isWinter);
    }
    EXPECT_EQ(themes.size(), 2u) << "both themes are drawn";
}

TEST(DorudePath, RunsOfEightOrNineTilesTurnAtStaticCornersAndStayJoined) {
    Dorude game;
    game.NoMovingTiles();
    game.manager().goldFrequency = 0;
    game.GrowPath(120);
    auto tiles = game.StaticTiles();
    // The path from the runner's tile on, without the start tiles behind it.
    std::vector<PlaneControllercrosy*> path;
    for (auto* t : tiles)
        if (t->transform().position().z >= 0) path.push_back(t);
    ASSERT_GT(path.size(), 100u);
    int corners = 0, sinceCorner = 0;
    bool first = true;
    for (size_t i = 1; i < path.size(); ++i) {
        const PlaneControllercrosy& a = *path[i - 1];
        const PlaneControllercrosy& b = *path[i];
        ++sinceCorner;
        // Each slab shares an edge with the one before: they touch and do not overlap.
        engine::Bounds ab = SlabOf(a), bb = SlabOf(b);
        Vec3 gap = glm::abs(ab.center - bb.center) - (ab.extents + bb.extents);
        EXPECT_NEAR(std::max(gap.x, gap.z), 0, 1e-3f) << "tile " << i;
        EXPECT_LE(std::min(gap.x, gap.z), -1) << "tile " << i << " shares a whole edge";
        EXPECT_EQ(CoinsUnder(b), 0) << "no coins with goldFrequency 0";
        if (!b.isTheLastPlane) {
            if (!a.isTheLastPlane) {
                EXPECT_EQ(IsLeftRun(a), IsLeftRun(b)) << "a run keeps its direction";
            }
            continue;
        }
        ++corners;
        EXPECT_FALSE(b.isMove);
        EXPECT_EQ(IsLeftRun(b), corners % 2 == 0) << "runs alternate: forward, left, forward ...";
        // The start run counts its tiles after the five laid at the start.
        if (first) {
            EXPECT_TRUE(sinceCorner == 5 + 8 || sinceCorner == 5 + 9) << sinceCorner;
        } else {
            EXPECT_TRUE(sinceCorner == 8 || sinceCorner == 9) << "run of " << sinceCorner << " at corner " << corners;
        }
        first = false;
        sinceCorner = 0;
    }
    EXPECT_GE(corners, 10);
}

TEST(DorudePath, MovingTilesComeInRowsThatLengthenEveryFifthEventAtEvenPlaces) {
    Dorude game;
    game.GrowPath(220);
    auto& m = game.manager();
    // Group the moving tiles into rows of neighbours on one run.
    std::vector<int> rows;
    const PlaneControllercrosy* previous = nullptr;
    for (auto& ref : m.listMovingPlane) {
        const PlaneControllercrosy* tile = ref.Get();
        ASSERT_TRUE(tile);
        EXPECT_NE(tile->transform().parent(), &m.transform()) << "moving tiles are not the manager's";
        EXPECT_EQ(CoinsUnder(*tile), 0);
        EXPECT_TRUE(tile->isMove);
        EXPECT_TRUE(tile->movingAmplitude >= 3 && tile->movingAmplitude <= 5) << tile->movingAmplitude;
        EXPECT_TRUE(tile->planeMovingSpeed >= 0.45f && tile->planeMovingSpeed <= 0.65f);
        bool joined = previous && IsLeftRun(*previous) == IsLeftRun(*tile) &&
                      std::fabs(std::fabs(Along(*tile) - Along(*previous)) - 6) < 1e-3f;
        if (joined) ++rows.back();
        else rows.push_back(1);
        previous = tile;
    }
    ASSERT_GE(rows.size(), 22u);
    EXPECT_EQ(m.countMovingPlane, int(rows.size()));
    for (size_t e = 0; e < rows.size(); ++e) EXPECT_EQ(rows[e], int(e / 5) + 1) << "event " << e + 1;
    EXPECT_FLOAT_EQ(m.movingPlaneFrequency, m.limitMovingPlaneFrequency) << "0.9 falls to its floor of 0.5";

    // Each row takes an even place of its run: count the places back to the run's
    // first tile along the run's line, a row of moving tiles being one place.
    auto tiles = game.StaticTiles();
    enum class Spot { None, Static, Moving };
    auto spotAt = [&](bool left, float along) {
        // The start run begins at the runner's tile (the ones behind it are extra).
        for (auto* t : tiles)
            if (IsLeftRun(*t) == left && !t->isTheLastPlane && t->transform().position().z >= 0 &&
                std::fabs(Along(*t) - along) < 1e-3f)
                return Spot::Static;
        for (auto& ref : m.listMovingPlane)
            if (ref && IsLeftRun(*ref) == left && std::fabs(Along(*ref) - along) < 1e-3f) return Spot::Moving;
        return Spot::None;
    };
    size_t i = 0;
    for (int length : rows) {
        const PlaneControllercrosy& head = *m.listMovingPlane[i].Get();
        bool left = IsLeftRun(head);
        float step = left ? 6.0f : -6.0f;  // back along the run
        int place = 1;
        Spot last = Spot::Moving;
        for (int back = 1;; ++back) {
            Spot s = spotAt(left, Along(head) + step * float(back));
            if (s == Spot::None) break;
            if (!(s == Spot::Moving && last == Spot::Moving)) ++place;
            last = s;
        }
        // In the start run the runner's tile and the five laid with it come first: an even
        // number, so its rows stand at even places too.
        EXPECT_EQ(place % 2, 0) << "row " << i << " at place " << place;
        EXPECT_GE(place, 2) << "never the first tile of a run";
        i += size_t(length);
    }
}

// The first moving tile of the path, visible and pending, with the runner running.
PlaneControllercrosy* PendingForwardTile(Dorude& game) {
    game.manager().movingPlaneFrequency = 2;
    game.GrowPath(4);
    game.Start();
    PlaneControllercrosy* tile = game.FirstMovingTile(false);
    if (!tile) return nullptr;
    EXPECT_EQ(game.IndexOf(tile), 0);
    EXPECT_TRUE(game.RunUntil([&] { return tile->isVisible; }, 3)) << "the camera sees it coming";
    return tile;
}

TEST(DorudeTap, StopsTheNextMovingTileAndSnapsItOntoTheLineWhenCloseEnough) {
    struct Case {
        float offset;  // from the line of the static tile behind
        bool perfect;
        bool sound;  // the ray meets the tile behind: a stop sound plays
    } cases[] = {{0.0f, true, true}, {0.3f, true, true}, {-0.29f, true, true}, {0.31f, false, true},
                 {1.5f, false, true}, {-4.5f, false, false}};
    for (Case c : cases) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.offset);
        Dorude game;
        PlaneControllercrosy* tile = PendingForwardTile(game);
        ASSERT_TRUE(tile);
        auto& sounds = *SoundManagercrosy::Instance.Get();
        // Just after the runner passed a score counter, so the next is a while away.
        int score = ScoreManagercrosy::Instance->Score;
        ASSERT_TRUE(game.RunUntil([&] { return ScoreManagercrosy::Instance->Score != score; }, 1));
        score = ScoreManagercrosy::Instance->Score;
        Vec3 p = tile->transform().position();
        tile->transform().SetPosition({c.offset, p.y, p.z});
        game.Tap();
        EXPECT_TRUE(tile->stopMoving);
        EXPECT_EQ(game.manager().listIndex, 1);
        Vec3 stopped = tile->transform().position();
        EXPECT_FLOAT_EQ(stopped.x, c.perfect ? 0.0f : c.offset);
        EXPECT_EQ(CoinsUnder(*tile), c.perfect ? 1 : 0) << "a perfect stop pays a coin";
        EXPECT_EQ(ScoreManagercrosy::Instance->Score - score, c.perfect ? 2 : 0);
        EXPECT_EQ(sounds.placeUp.simultaneousPlayCount > 0, c.perfect);
        EXPECT_EQ(sounds.place.simultaneousPlayCount > 0, c.sound && !c.perfect);
        game.harness.RunSeconds(1);
        EXPECT_FLOAT_EQ(tile->transform().position().x, stopped.x) << "a stopped tile stays";
    }
}

TEST(DorudeTap, OnALeftRunSnapsOntoTheZOfTheStaticTileBehind) {
    Dorude game;
    game.manager().movingPlaneFrequency = 2;
    game.GrowPath(40);
    game.Start();
    PlaneControllercrosy* tile = game.FirstMovingTile(true);
    ASSERT_TRUE(tile);
    auto& m = game.manager();
    m.listIndex = game.IndexOf(tile);
    tile->isVisible = true;
    // The static tile behind it (toward +X) holds the run's line.
    float line = 0;
    for (auto* t : game.StaticTiles())
        if (std::fabs(t->transform().position().x - (tile->transform().position().x + 6)) < 1e-3f &&
            std::fabs(t->transform().right().x) < 0.5f)
            line = t->transform().position().z;
    ASSERT_NE(line, 0);
    m.checkPosition = -1000;  // whatever an earlier run left there
    Vec3 p = tile->transform().position();
    tile->transform().SetPosition({p.x, p.y, line + 0.2f});
    int before = ScoreManagercrosy::Instance->Score;
    game.Tap();
    EXPECT_FLOAT_EQ(tile->transform().position().z, line);
    EXPECT_EQ(ScoreManagercrosy::Instance->Score - before, 2);
}

TEST(DorudeTap, DoesNothingWithoutAVisiblePendingTileAndSkipsTilesThatLeftTheScreen) {
    Dorude game;
    PlaneControllercrosy* first = PendingForwardTile(game);
    ASSERT_TRUE(first);
    auto& m = game.manager();
    ASSERT_GE(m.listMovingPlane.size(), 2u);
    PlaneControllercrosy* second = m.listMovingPlane[1].Get();
    // An unseen tile ignores the tap and keeps its place in the queue.
    first->isVisible = false;
    m.listIndex = 0;
    game.Tap();
    EXPECT_FALSE(first->stopMoving);
    EXPECT_EQ(m.listIndex, 0);
    // The first leaves the screen on the left unstopped and destroys itself.
    Vec3 r = game.runner();
    first->transform().SetPosition(r + Vec3(40, 0, -40));
    game.harness.RunFrames(2);
    EXPECT_FALSE(m.listMovingPlane[0]) << "gone, its handle reads null";
    // The next tap goes to the next tile.
    second->isVisible = true;
    game.Tap();
    EXPECT_TRUE(second->stopMoving);
    EXPECT_EQ(m.listIndex, 2);
    EXPECT_EQ(m.gameState(), GameState::Playing);
}

TEST(DorudePath, PassedTilesLeaveOnTheLeftAndThePathKeepsGrowingAhead) {
    Dorude game;
    game.NoMovingTiles();
    game.Start();
    engine::Camera* camera = engine::Camera::main();
    int placed = 0;
    // By handle, not address: a new tile may take the memory of one that went.
    std::set<std::pair<uint32_t, uint32_t>> seen;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        game.harness.RunFrames(1);
        ASSERT_LE(game.manager().transform().childCount(), game.manager().totalPlaneOnScene);
        for (auto* t : game.StaticTiles()) {
            const engine::SceneObject& tile = t->sceneObject();
            if (seen.insert({tile.HandleSlot(), tile.HandleGeneration()}).second) ++placed;
            // A tile goes in the frame it passes the edge (the camera may move on a
            // little after the tile looked).
            EXPECT_GE(camera->WorldToScreenPoint(t->transform().position()).x, PlaneControllercrosy::kLeftScreenEdge - 15);
        }
    }
    EXPECT_EQ(game.manager().gameState(), GameState::Playing) << "twelve seconds of path without a gap";
    EXPECT_GT(placed, 25);
    // The runner stays on the left of the screen, the path ahead across it.
    Vec3 onScreen = camera->WorldToScreenPoint(game.runner());
    EXPECT_GT(onScreen.x, 150);
    EXPECT_LT(onScreen.x, 540);
    EXPECT_GT(onScreen.y, 300);
    EXPECT_LT(onScreen.y, 1620);
}

}  // namespace
}  // namespace games::crossy::testing
