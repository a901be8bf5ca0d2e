// How Lane Dash looks and sounds, headless in the real scene: the hop and coin clips,
// a bumped tree's shake, the varied trees, cars and meadows, the colours that drift,
// and the sounds that go with effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "games/lanedash/Art.h"
#include "games/lanedash/LDGAnimateColors.h"
#include "games/lanedash/LDGBlock.h"
#include "games/lanedash/LDGPlaySound.h"
#include "games/lanedash/LDGRandomize.h"
#include "games/lanedash/Templates.h"
#include "tests/games/lanedash/LaneDashScene.h"

namespace games::lanedash {
namespace {

using namespace scenetest;
using engine::Color;

// The hop's height and the squash act on this child, while the player's own transform carries its
// place on the grid. Needs a living player, as the lookup is dereferenced.
engine::Transform& Body(LaneDashScene& game) { return *game.player()->transform().Find("Body"); }

Color ColorOf(const engine::Transform* part) { return part->sceneObject().GetComponent<engine::MeshRenderer>()->GetColor(); }
Color ColorOf(const engine::SceneObject* part) { return part->GetComponent<engine::MeshRenderer>()->GetColor(); }

// Compares every channel, alpha included, within 1e-4, so small float differences do not matter.
// An empty list matches nothing.
bool InList(Color c, const std::vector<Color>& list) {
    return std::any_of(list.begin(), list.end(), [c](Color e) { return glm::all(glm::epsilonEqual(c, e, 1e-4f)); });
}

// ---- the player's clips --------------------------------------------------------------

TEST(LaneDashLooks, AHopRisesAndLandsOnTheGrid) {
    LaneDashScene game;
    game.StartPlaying();
    game.ClearLanes();
    game.player()->Move("forward");
    float highest = 0;
    // Steps one frame at a time, because the peak lies in the middle of the hop and would be
    // missed by looking only at the end.
    while (game.player()->isMoving) {
        game.harness.RunFrames(1);
        highest = std::max(highest, Body(game).localPosition().y);
    }
    game.harness.RunFrames(2);
    // The height is sampled once a frame and can miss the exact top, hence the wide tolerance.
    EXPECT_NEAR(highest, 0.45f, 0.05f) << "the top of the hop";
    EXPECT_NEAR(Body(game).localPosition().y, 0, 1e-4) << "landed";
    EXPECT_NEAR(Body(game).localScale().y, 1, 1e-4) << "unsquashed";
}

TEST(LaneDashLooks, APushBackBringsTheHopDownTheWayItWent) {
    LaneDashScene game;
    game.StartPlaying();
    game.ClearLanes();
    game.player()->Move("forward");
    // Stops on the way up, before the top. The check that follows makes sure there is enough
    // height for a descent to show.
    game.harness.RunFrames(5);
    float rising = Body(game).localPosition().y;
    ASSERT_GT(rising, 0.1f);
    game.player()->CancelMove(0.1f);
    game.harness.RunFrames(2);
    // Just two frames after the cancel the body must already be lower. A hop that first carried on
    // to its top would be higher here.
    EXPECT_LT(Body(game).localPosition().y, rising) << "coming down at once";
    game.harness.RunSeconds(0.5);
    EXPECT_NEAR(Body(game).localPosition().y, 0, 1e-4);
    ExpectNear(game.PlayerAt(), {0, 0, 0}, "back where it started");
}

TEST(LaneDashLooks, ACoinBouncesThePlayerAndTheBounceSettles) {
    LaneDashScene game;
    game.StartPlaying();
    game.ClearLanes();
    // Gives the coin directly, so no hop is mixed into the scale being measured.
    game.player()->AddCoin(1);
    // Starts at the resting scale, so a bounce that never widens the body leaves it at 1 and fails
    // the lower bound.
    float biggest = 1;
    for (int i = 0; i < 20; ++i) {
        game.harness.RunFrames(1);
        biggest = std::max(biggest, Body(game).localScale().x);
    }
    game.harness.RunSeconds(0.5);
    EXPECT_GT(biggest, 1.15f) << "half of the bounce shows";
    EXPECT_LT(biggest, 1.5f) << "blended at half weight";
    EXPECT_NEAR(Body(game).localScale().x, 1, 1e-3);
}

// ---- blocks --------------------------------------------------------------------------

TEST(LaneDashLooks, ABumpedTreeShakesAndSettles) {
    LaneDashScene game;
    game.StartPlaying();
    game.ClearLanes();
    // A meadow ahead with at least one tree in the way.
    engine::SceneObject* tree = nullptr;
    // Trees are placed at random, so a meadow may have none. Such a lane is destroyed before the
    // next try, or several would pile up at x = 1.
    for (int tries = 0; !tree && tries < 20; ++tries) {
        engine::SceneObject* lane = engine::Instantiate(game.controller().lanes.at(0).laneObject, {1, 0, 0});
        for (LDGBlock* block : lane->GetComponentsInChildren<LDGBlock>())
            if (block->sceneObject().name == "Tree") tree = &block->sceneObject();
        if (!tree) engine::DestroyNow(lane);
    }
    ASSERT_NE(tree, nullptr);
    // Gives the new lane a frame to start before the player runs into it.
    game.harness.RunFrames(1);
    // Lines the player up with the tree. The lane was created at z = 0, so the tree's local z is
    // also its z in the world, and a forward hop from x = 0 meets it at x = 1.
    game.player()->transform().SetPosition({0, 0, tree->transform().localPosition().z});
    engine::Transform& sway = *tree->transform().Find("Sway");
    game.player()->Move("forward");
    float tilt = 0;
    for (int i = 0; i < 20; ++i) {
        game.harness.RunFrames(1);
        // Euler angles can wrap around, so a tilt of -5 may read as 355. DeltaAngle brings it back
        // to -5, and the absolute value counts swings to both sides.
        tilt = std::max(tilt, std::abs(engine::Mathf::DeltaAngle(0, sway.localEulerAngles().z)));
    }
    EXPECT_GT(tilt, 5) << "it shook";
    game.harness.RunSeconds(0.5);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, sway.localEulerAngles().z), 0, 1e-3) << "and stands straight";
    EXPECT_NEAR(game.PlayerAt().x, 0, 1e-3) << "the player was pushed back";
}

// ---- variety -------------------------------------------------------------------------

TEST(LaneDashLooks, CarsTreesAndMeadowsVaryWithinTheirRanges) {
    LaneDashScene game;
    game.StartPlaying();
    game.ClearLanes();
    const std::vector<Color> cars(std::begin(colors::cars), std::end(colors::cars));
    const std::vector<Color> leaves{colors::leaves, colors::leavesAlt, colors::leavesDark};
    const std::vector<Color> meadows{colors::grass, colors::grassAlt};
    // Meadows go to the odd places from 1 to 23 and roads to the even ones from 2 to 24, so none
    // overlap.
    for (int i = 0; i < 12; ++i) {
        engine::Instantiate(game.controller().lanes.at(0).laneObject, {float(1 + 2 * i), 0, 0});
        engine::Instantiate(game.controller().lanes.at(1).laneObject, {float(2 + 2 * i), 0, 0});
    }
    // The variations have to be applied before they can be read, which is why frames are run
    // first.
    game.harness.RunFrames(2);

    // Sets keep distinct values only, so their sizes count the variety. Tuples are used because
    // they can be ordered, and crownHeights fills just the first slot.
    std::set<std::tuple<float, float, float>> carColors, crownHeights, meadowColors;
    for (LDGRandomizeColor* paint : engine::FindObjectsOfType<LDGRandomizeColor>()) {
        engine::SceneObject& o = paint->sceneObject();
        // Cars and meadows both carry LDGRandomizeColor, but only the car has the LDGBlock on the
        // same object.
        if (o.GetComponent<LDGBlock>()) {  // a car (a meadow's blocks are its trees)
            Color body = ColorOf(o.transform().Find("Body"));
            EXPECT_TRUE(InList(body, cars));
            EXPECT_EQ(body, ColorOf(o.transform().Find("Roof"))) << "one paint per car";
            carColors.insert({body.r, body.g, body.b});
        } else {
            Color ground = ColorOf(o.transform().Find("Ground"));
            EXPECT_TRUE(InList(ground, meadows));
            meadowColors.insert({ground.r, ground.g, ground.b});
        }
    }
    for (LDGRandomizeTransform* vary : engine::FindObjectsOfType<LDGRandomizeTransform>()) {
        engine::Transform& crown = vary->transform();
        Vec3 scale = crown.localScale();
        // The small slack on each bound allows for float rounding at the ends of the range.
        EXPECT_GE(scale.x, 0.64f - 1e-4f);
        EXPECT_LE(scale.x, 0.76f + 1e-4f);
        EXPECT_GE(scale.y, 0.5f - 1e-4f);
        EXPECT_LE(scale.y, 0.95f + 1e-4f);
        // A turn of up to 30 degrees either way. DeltaAngle reads 340 as -20, which a plain
        // comparison would reject.
        EXPECT_LE(std::abs(engine::Mathf::DeltaAngle(0, crown.localEulerAngles().y)), 30 + 1e-3);
        EXPECT_TRUE(InList(ColorOf(crown.Find("Leaves")), leaves));
        crownHeights.insert({scale.y, 0, 0});
    }
    EXPECT_GT(carColors.size(), 2u);
    // Exactly two, because the list has two colours and twelve meadows give both the chance to
    // appear.
    EXPECT_EQ(meadowColors.size(), 2u);
    EXPECT_GT(crownHeights.size(), 10u);
}

// ---- drifting colours ----------------------------------------------------------------

TEST(LaneDashLooks, AColourDriftsThroughItsListAndLoopsOrStays) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    for (bool looping : {true, false}) {
        LaneDashScene game;
        game.StartPlaying();
        // The probe starts white, a colour outside the list, so the red seen first must have come
        // from the drift.
        engine::SceneObject* probe = AddMeshPart(nullptr, "Probe", Shapes::Make().box, Color(1), Vec3(0), Vec3(1));
        auto* drift = probe->AddComponent<LDGAnimateColors>();
        drift->colorList = {red, blue};
        drift->changeSpeed = 1000;  // all the way in one frame
        // The colour changes every half second, and the looks at 0.25, 0.75 and 1.25 s fall midway
        // between changes. The third comes after the end of the two-colour list, where looping and
        // staying part ways.
        drift->changeTime = 0.5f;
        drift->isLooping = looping;
        game.harness.RunSeconds(0.25);
        EXPECT_EQ(ColorOf(probe), red);
        game.harness.RunSeconds(0.5);
        EXPECT_EQ(ColorOf(probe), blue);
        game.harness.RunSeconds(0.5);
        EXPECT_EQ(ColorOf(probe), looping ? red : blue) << (looping ? "loops" : "stays on the last");
    }
}

TEST(LaneDashLooks, AColourBlendsPartWayEachFrame) {
    LaneDashScene game;
    game.StartPlaying();
    // From black towards white, the red channel reads directly as the share of the way covered.
    engine::SceneObject* probe = AddMeshPart(nullptr, "Probe", Shapes::Make().box, Color(0, 0, 0, 1), Vec3(0), Vec3(1));
    auto* drift = probe->AddComponent<LDGAnimateColors>();
    drift->colorList = {Color(1, 1, 1, 1)};
    drift->changeSpeed = 6;  // a tenth of the way per 60th of a second
    // A tenth of the remaining way per frame gives 0.1 and then 0.1 + 0.09 = 0.19, inside the
    // bounds below. A jump would give 1.
    game.harness.RunFrames(2);
    float r = ColorOf(probe).r;
    EXPECT_GT(r, 0.05f);
    EXPECT_LT(r, 0.3f) << "eases, does not jump";
}

// ---- sounds --------------------------------------------------------------------------

TEST(LaneDashLooks, APlaySoundSoundsOnTheGameControllerWhenItStarts) {
    for (bool playOnStart : {true, false}) {
        LaneDashScene game;
        game.StartPlaying();
        engine::Mixer& mixer = game.harness.runtime().GetSystem<engine::AudioSystem>()->mixer();
        // Other voices may already be playing, so the test looks at the change in the count and
        // not at its value.
        int before = mixer.VoiceCount();
        auto* sound = engine::CreateObject("Probe")->AddComponent<LDGPlaySound>();
        sound->sounds = {Sounds::Get().splash};
        // The clip and the switch are set after the component is added but before the first frame
        // runs, in time for its start.
        sound->playOnStart = playOnStart;
        game.harness.RunFrames(1);
        EXPECT_EQ(mixer.VoiceCount(), before + (playOnStart ? 1 : 0)) << playOnStart;
    }
}

TEST(LaneDashLooks, DrowningLeavesASplashThatSounds) {
    LaneDashScene game;
    game.StartPlaying();
    game.ClearLanes();
    game.player()->Die(LDGPlayer::kDrowned);
    game.harness.RunFrames(1);
    // Looks for the sound component rather than the splash by name, then checks the clip it holds.
    // That ties the sound to this way of dying.
    auto* sound = engine::FindObjectOfType<LDGPlaySound>();
    ASSERT_NE(sound, nullptr) << "the splash is left where the player sank";
    EXPECT_EQ(sound->sounds, std::vector<engine::AudioClipPtr>{Sounds::Get().splash});
}

}  // namespace
}  // namespace games::lanedash
