// Comet's character panel driven by the pointer on a headless runtime: the ring and the
// row at start, swipes that turn them, the snap on release, the single instance, and
// unlocking and selecting without leaving the scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "tests/framework/PointerDrag.h"
#include "tests/framework/TestGames.h"

namespace framework::testing {
namespace {

using G = TestGame<kComet>;
using Scroller = G::ShipScroller;
using engine::SceneObject;
using engine::Vec3;

constexpr float kDeg = CharacterRing::kTwoPi / 360;
// Six characters put the ring's neighbours 60 degrees apart, which the expected angles below rely
// on.
constexpr int kCount = 6;

class ShipScrollerTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    engine::InputSystem* input = nullptr;
    engine::Camera* camera = nullptr;

    void SetUp() override {
        // Stored preferences outlast a runtime, so an unlock or a selection made by one test would
        // otherwise leak into the next.
        engine::Prefs::DeleteAll();
        rt.AddSystem(std::make_unique<engine::InputSystem>());
        input = rt.GetSystem<engine::InputSystem>();
        engine::CreateObject("CoinManager")->AddComponent<G::CoinBank>();
        SceneObject* sound = engine::CreateObject("SoundManager");
        sound->AddComponent<engine::AudioSource>();
        sound->AddComponent<G::SoundManager>();
        auto* manager = engine::CreateObject("CharacterManagerShip")->AddComponent<G::CharacterManager>();
        // The builder is stored and outlives the loop, so it captures i by value; a reference
        // would dangle.
        for (int i = 0; i < kCount; ++i)
            manager->characters.emplace_back("Ship" + std::to_string(i), [i](SceneObject& root) {
                auto* c = root.AddComponent<G::Character>();
                c->characterName = "ship" + std::to_string(i);
                // Prices run 0, 10, 20 up to 50, so character 2 costs the 20 coins that the unlock
                // test hands out.
                c->price = 10 * i;
                c->isFree = i == 0;
            });
        camera = engine::CreateObject("ScrollerCamera")->AddComponent<engine::Camera>();
    }

    // Sets the stored index and the scroller's fields before stepping the first frame, because the
    // scroller builds its characters from them there. The reference stays valid until the panel's
    // object is destroyed, which making a second scroller brings about.
    Scroller& Make(ScrollerStyle style, int storedIndex) {
        engine::Prefs::SetInt("HYPERKIT_CURRENT_CHARACTER", storedIndex);
        SceneObject* panel = engine::CreateObject("CharacterScroller");
        // Off the origin on purpose: a character placed in world space instead of relative to the
        // panel would be 10 out in Local.
        panel->transform().SetPosition({10, 0, 0});
        auto* s = panel->AddComponent<Scroller>();
        s->scrollerStyle = style;
        s->centerPoint = {0, 1, 0};
        s->characterScrollerCamera = camera;
        s->selectButon = engine::CreateObject("Select");
        s->unlockButton = engine::CreateObject("Unlock");
        s->lockButton = engine::CreateObject("Locked");
        rt.StepFrame();
        return *s;
    }

    void Drag(int frames, float stepX, float stepY = 0) { DragPointer(rt, *input, frames, stepX, stepY); }

    static int Centre(const Scroller& s) { return s.currentCharacter->characterSequenceNumber; }
    static Vec3 Local(const Scroller& s, int i) { return s.listCharacter[size_t(i)]->transform().localPosition(); }
    static float Scale(const Scroller& s, int i) { return s.listCharacter[size_t(i)]->transform().localScale().x; }
};

TEST_F(ShipScrollerTest, RingStartsOnTheStoredCharacterWithAPerspectiveCamera) {
    Scroller& s = Make(ScrollerStyle::Circle, 2);
    ASSERT_EQ(s.listCharacter.size(), size_t(kCount));
    EXPECT_FALSE(camera->orthographic);
    EXPECT_NEAR(s.characterAngleSpace, 60 * kDeg, 1e-5);
    // Index 2 times 60 degrees.
    EXPECT_NEAR(s.currentAngle, 120 * kDeg, 1e-5);
    EXPECT_EQ(Centre(s), 2);
    EXPECT_EQ(s.listCharacter[3]->characterSequenceNumber, 3);
    EXPECT_NEAR(Local(s, 2).x, 0, 1e-3);
    EXPECT_NEAR(Local(s, 2).z, -100, 1e-3) << "the centre character stands toward the camera";
    EXPECT_NEAR(Local(s, 2).y, 1, 1e-4);
    // Character 3 is one step of 60 degrees from the centre one, so it stands 100 * sin 60, about
    // 86.6, to the side.
    EXPECT_NEAR(Local(s, 3).x, 100 * std::sin(60 * kDeg), 1e-2);
    EXPECT_FLOAT_EQ(Scale(s, 2), 1.5f);
    EXPECT_FLOAT_EQ(Scale(s, 3), 1);
    EXPECT_EQ(&s.listCharacter[0]->transform().parent()->sceneObject(), &s.sceneObject());
    EXPECT_TRUE(s.Spinning());
    // The angles are compared over ten frames because Spinning alone would not show that the
    // character really turns.
    Vec3 before = s.listCharacter[2]->transform().localEulerAngles();
    rt.RunFrames(10);
    EXPECT_NE(s.listCharacter[2]->transform().localEulerAngles(), before) << "the centre character spins";
}

TEST_F(ShipScrollerTest, RowStartsLikeTheClassicScrollerWithAnOrthographicCamera) {
    engine::Prefs::SetInt("HYPERKIT_CURRENT_CHARACTER", 0);
    Scroller& s = Make(ScrollerStyle::Line, 9);  // written by a game with a longer catalogue
    EXPECT_TRUE(camera->orthographic);
    // The stored 9 is past the end of six characters and comes down to the last index, 5.
    EXPECT_EQ(Centre(s), kCount - 1) << "the stored index is clamped";
    EXPECT_NEAR(Local(s, 5).x, 0, 1e-4);
    EXPECT_NEAR(Local(s, 5).z, -2, 1e-4) << "the centre character comes forward";
    // Two places before the centre character at a spacing of 3, hence -6.
    EXPECT_NEAR(Local(s, 3).x, -6, 1e-4);
    EXPECT_FLOAT_EQ(Scale(s, 5), 1.5f);
    EXPECT_FLOAT_EQ(Scale(s, 3), 1);
}

TEST_F(ShipScrollerTest, ASwipeTurnsTheRingAndTheReleaseSnapsToTheNearestCharacter) {
    Scroller& s = Make(ScrollerStyle::Circle, 1);
    // Moves 180 to the left in all, with more vertical than horizontal travel.
    Drag(6, -30, 40);  // leftwards; the vertical drift does not stop Comet's swipe
    EXPECT_FALSE(s.Spinning()) << "the centre character stops spinning while the ring turns";
    EXPECT_TRUE(s.Snapping());
    // Gives the snap time to finish; the checks after it need a ring at rest.
    rt.RunSeconds(1);
    EXPECT_FALSE(s.Snapping());
    float steps = s.currentAngle / s.characterAngleSpace;
    EXPECT_NEAR(steps, std::nearbyint(steps), 1e-3) << "the ring rests on a character";
    EXPECT_NE(Centre(s), 1) << "a drag this long turns at least one character";
    // The remainder brings a full turn back to the start: 360 degrees is 6 steps, which is
    // character 0.
    EXPECT_EQ(Centre(s), int(std::nearbyint(steps)) % kCount);
    EXPECT_NEAR(Local(s, Centre(s)).z, -100, 1e-2);
    EXPECT_NEAR(Scale(s, Centre(s)), 1.5f, 1e-3);
    EXPECT_TRUE(s.Spinning()) << "the new centre character spins";
    // Still names the character that was at the centre before the turn.
    EXPECT_EQ(s.lastCurrentCharacter->characterSequenceNumber, 1);
}

TEST_F(ShipScrollerTest, ReleaseJustShortOfAFullTurnFinishesItInsteadOfTurningBack) {
    Scroller& s = Make(ScrollerStyle::Circle, 0);
    // From 0 the angle wraps to just under 360, while the nearest character, 0, has the angle 0.
    // The short way there is forward through 360; easing plainly from one number to the other
    // would run the ring backwards through every character.
    Drag(2, 20);  // rightwards a little: the ring turns back past 0
    ASSERT_GT(s.currentAngle, 300 * kDeg);
    float lowest = s.currentAngle;
    for (int i = 0; i < 60 && s.Snapping(); ++i) {
        rt.StepFrame();
        // Sampled only while the snap is running, since the resting angle of 0 would pull the
        // minimum down and fail the check below.
        if (s.Snapping()) lowest = std::min(lowest, s.currentAngle);
    }
    EXPECT_FALSE(s.Snapping());
    EXPECT_GT(lowest, 300 * kDeg) << "the ring never swings back the long way round";
    EXPECT_NEAR(s.currentAngle, 0, 1e-4);
    EXPECT_EQ(Centre(s), 0);
}

TEST_F(ShipScrollerTest, MovesBelowTheThresholdAndTapsLeaveTheRingAlone) {
    Scroller& s = Make(ScrollerStyle::Circle, 3);
    float angle = s.currentAngle;
    // Five small moves of 4, then a press with no movement at all. Neither may shift the ring from
    // character 3 or start a snap.
    Drag(5, 4);
    Drag(0, 0);
    EXPECT_FLOAT_EQ(s.currentAngle, angle);
    EXPECT_FALSE(s.Snapping());
    EXPECT_EQ(Centre(s), 3);
    EXPECT_TRUE(s.Spinning());
}

TEST_F(ShipScrollerTest, TheRowSnapsTheNearestCloneOntoTheCentre) {
    Scroller& s = Make(ScrollerStyle::Line, 0);
    Drag(4, -60);  // leftwards: the row moves left, later characters come in
    rt.RunSeconds(1);
    EXPECT_FALSE(s.Snapping());
    int c = Centre(s);
    // Must stop the test here, because c - 1 is used as an index below and would turn into a huge
    // size_t for 0.
    ASSERT_GT(c, 0);
    EXPECT_NEAR(Local(s, c).x, 0, 1e-3);
    EXPECT_NEAR(Local(s, c).z, -2, 1e-3);
    EXPECT_NEAR(Local(s, c - 1).x, -3, 1e-3) << "the row keeps its spacing";
}

TEST_F(ShipScrollerTest, ANewScrollerTakesOverAndReenablingRestartsTheSpin) {
    Scroller& first = Make(ScrollerStyle::Circle, 0);
    // A Ref tests false once its object is destroyed, whereas the plain reference first dangles
    // from then on and must not be used again.
    engine::Ref<SceneObject> firstObject = &first.sceneObject();
    Scroller& second = Make(ScrollerStyle::Circle, 0);
    rt.StepFrame();
    EXPECT_FALSE(firstObject) << "the earlier scroller's object is destroyed";
    EXPECT_EQ(Scroller::Instance.Get(), &second);

    input->PushTouchDown(0, {540, 960});
    rt.StepFrame();
    input->PushTouchMove(0, {600, 960});
    rt.StepFrame();
    EXPECT_FALSE(second.Spinning());
    // The panel is switched off before another frame runs, so the drag is cut short and the spin
    // cannot have been restarted by an ordinary release.
    input->PushTouchUp(0);
    second.sceneObject().SetActive(false);
    rt.StepFrame();
    second.sceneObject().SetActive(true);
    // No frame is stepped after SetActive, so enabling the panel must itself restart the spin.
    EXPECT_TRUE(second.Spinning());
}

TEST_F(ShipScrollerTest, UnlockAndSelectStayInTheSceneAndTellTheGame) {
    Scroller& s = Make(ScrollerStyle::Circle, 2);
    rt.StepFrame();
    EXPECT_FALSE(s.selectButon->activeSelf());
    EXPECT_FALSE(s.unlockButton->activeSelf());
    EXPECT_TRUE(s.lockButton->activeSelf()) << "20 coins needed, none held";

    // Called with no coins against a price of 20.
    s.UnlockCharacter();
    EXPECT_EQ(engine::Prefs::GetInt("SHIP2", 0), 0) << "a refused unlock changes nothing";
    G::CoinBank::Instance->AddCoins(20);
    // The buttons follow the new balance on the next frame. After the unlock below they are
    // checked without one, so UnlockCharacter has to update them itself.
    rt.StepFrame();
    EXPECT_TRUE(s.unlockButton->activeSelf());
    EXPECT_FALSE(s.lockButton->activeSelf());
    s.UnlockCharacter();
    EXPECT_EQ(engine::Prefs::GetInt("SHIP2"), 1);
    // The whole price of 20 was taken from the 20 held.
    EXPECT_EQ(G::CoinBank::Instance->Coins, 0);
    EXPECT_TRUE(s.selectButon->activeSelf());
    EXPECT_FALSE(s.unlockButton->activeSelf());

    // Moves the stored index away from 2, so that the 2 read back can only have been written by
    // SelectCharacter.
    engine::Prefs::SetInt("HYPERKIT_CURRENT_CHARACTER", 0);
    std::vector<int> told;
    auto token = Scroller::ChangeCharacter.Add([&](int i) { told.push_back(i); });
    s.SelectCharacter();
    // ChangeCharacter is shared by the whole class and the handler refers to the local told, so it
    // has to be removed before the test ends.
    Scroller::ChangeCharacter.Remove(token);
    EXPECT_EQ(engine::Prefs::GetInt("HYPERKIT_CURRENT_CHARACTER"), 2);
    EXPECT_EQ(told, std::vector<int>{2});
    rt.StepFrame();
    EXPECT_TRUE(Scroller::Instance) << "selecting loads no scene";
}

}  // namespace
}  // namespace framework::testing
