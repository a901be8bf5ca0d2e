// The classic character scroller driven by the pointer on a headless runtime: the row
// at start with locked characters tinted, swipe steps that count and steep drags that
// do not, the snap onto the centre with the old centre turning back, and the buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "framework/CharacterScroller.h"
#include "tests/framework/PointerDrag.h"
#include "tests/framework/TestGames.h"

namespace framework::testing {
namespace {

using G = TestGame<kBranches>;
using Scroller = CharacterScroller<G>;
using engine::SceneObject;
using engine::Vec3;

// Character 0 is free and the others cost 10, so one small row covers owned and locked characters
// and leaves room for a two-place swipe from the start.
constexpr int kCount = 4;
const engine::Color kLock{0.3f, 0.3f, 0.35f, 1};
const engine::Color kOwn{0.9f, 0.5f, 0.2f, 1};

class ClassicScrollerTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    engine::InputSystem* input = nullptr;
    Scroller* s = nullptr;

    // Clearing the store first keeps coins, unlocks and the chosen character of one test out of
    // the next.
    void SetUp() override {
        engine::Prefs::DeleteAll();
        rt.AddSystem(std::make_unique<engine::InputSystem>());
        input = rt.GetSystem<engine::InputSystem>();
        engine::CreateObject("CoinManager")->AddComponent<G::CoinBank>();
        SceneObject* sound = engine::CreateObject("SoundManager");
        sound->AddComponent<engine::AudioSource>();
        sound->AddComponent<G::SoundManager>();
        auto* manager = engine::CreateObject("CharacterManager")->AddComponent<G::CharacterManager>();
        // The loop index is captured by value because each lambda runs later, when a character is
        // built from its catalogue entry, and by then the loop variable is gone.
        for (int i = 0; i < kCount; ++i)
            manager->characters.emplace_back("Hero" + std::to_string(i), [i](SceneObject& root) {
                auto* c = root.AddComponent<G::Character>();
                c->characterName = "hero" + std::to_string(i);
                c->price = 10;
                c->isFree = i == 0;
                root.AddComponent<engine::MeshRenderer>(engine::Meshes::Box())->SetColor(kOwn);
            });
    }

    // The order matters: the stored index is written before the scroller exists, and its colour
    // and buttons are set before StepFrame() gives it its first frame. A field set after that
    // frame would come too late for the start-up work the tests look at.
    Scroller& Make(int storedIndex) {
        engine::Prefs::SetInt("HYPERKIT_CURRENT_CHARACTER_BRAN", storedIndex);
        s = engine::CreateObject("CharacterScroller")->AddComponent<Scroller>();
        s->lockColor = kLock;
        s->selectButon = engine::CreateObject("Select");
        s->unlockButton = engine::CreateObject("Unlock");
        s->lockButton = engine::CreateObject("Locked");
        rt.StepFrame();
        return *s;
    }

    void Drag(int frames, float stepX, float stepY = 0) { DragPointer(rt, *input, frames, stepX, stepY); }

    // Reads the number of the centred character, which the tests compare with places in
    // listCharacter.
    int Centre() const { return s->currentCharacter->characterSequenceNumber; }
    Vec3 Local(int i) const { return s->listCharacter[size_t(i)]->transform().localPosition(); }
    engine::Color Shown(int i) const {
        return s->listCharacter[size_t(i)]->GetComponent<engine::MeshRenderer>()->GetColor();
    }
};

TEST_F(ClassicScrollerTest, StartsOnTheStoredCharacterWithLockedOnesInTheLockColour) {
    Make(1);
    EXPECT_EQ(s->lockColor.a, 0) << "the lock colour's alpha is cleared at start";
    EXPECT_EQ(Centre(), 1);
    // Places are 3 units apart and measured from the centre: with number 1 centred, number 0 lies
    // at (0 - 1) x 3 = -3 and number 3 at (3 - 1) x 3 = 6.
    EXPECT_NEAR(Local(1).x, 0, 1e-4);
    EXPECT_NEAR(Local(1).z, -2, 1e-4) << "the centre character comes forward";
    EXPECT_NEAR(Local(0).x, -3, 1e-4);
    EXPECT_NEAR(Local(3).x, 6, 1e-4);
    EXPECT_TRUE(s->Spinning());
    EXPECT_EQ(Shown(0), kOwn) << "a free character keeps its colours";
    for (int i = 1; i < kCount; ++i) {
        engine::Color c = Shown(i);
        // Red, green and blue are compared one by one, leaving alpha out, because the scroller
        // clears the alpha of its lock colour and kLock still has 1.
        EXPECT_TRUE(c.r == kLock.r && c.g == kLock.g && c.b == kLock.b) << i;
    }
}

TEST_F(ClassicScrollerTest, SwipeStepsMoveTheRowAndSteepDragsDoNot) {
    struct Case {
        int frames;
        float stepX, stepY;
        bool moves;
        const char* what;
    } cases[] = {
        {6, -40, 0, true, "a level swipe"},
        {6, -40, 25, true, "a slightly rising swipe"},
        {6, -40, 45, false, "a steep drag (more than 30 px up a step)"},
        {1, -4, 0, false, "a move below 5 px"},
    };
    for (const Case& c : cases) {
        SetUp();
        Make(0);
        Drag(c.frames, c.stepX, c.stepY);
        // Movement shows either as a snap still running or as a centre that has changed, so both
        // are accepted as proof of a counted swipe.
        EXPECT_EQ(s->Snapping() || Centre() != 0, c.moves) << c.what;
        rt.RunSeconds(1);
        EXPECT_NEAR(Local(Centre()).x, 0, 1e-3) << c.what << ": the centre character ends on the centre";
        // The row of this case must be gone before the next one builds its own, or two scrollers
        // would answer the same drag.
        engine::DestroyNow(&s->sceneObject());
        rt.StepFrame();
    }
}

TEST_F(ClassicScrollerTest, TheSnapTakesSnapTimeAndTheOldCentreTurnsBack) {
    Make(0);
    rt.RunSeconds(1);  // the centre character has spun 30 degrees
    Drag(8, -30);      // 240 px: 240 x 0.25 / 10 = 6 units, two places along
    ASSERT_TRUE(s->Snapping());
    int centre = Centre();
    // Places are 3 units apart, so 6 units of travel from number 0 lead to number 2.
    EXPECT_EQ(centre, 2);
    // The extra 0.05 s carries the run past the last frame of the snap, whatever the rounding of
    // the frame times.
    rt.RunSeconds(s->snapTime + 0.05f);
    EXPECT_FALSE(s->Snapping());
    EXPECT_NEAR(Local(2).x, 0, 1e-3);
    EXPECT_NEAR(Local(1).x, -3, 1e-3) << "the row keeps its spacing";
    rt.RunSeconds(1);
    // The half-degree tolerance is far below the 30 degrees reached before the drag, so this fails
    // if the old centre merely stops spinning.
    EXPECT_NEAR(s->listCharacter[0]->transform().localEulerAngles().y, 0, 0.5) << "the old centre is back at rest";
    EXPECT_GT(s->listCharacter[2]->transform().localEulerAngles().y, 10) << "the new centre spins";
}

TEST_F(ClassicScrollerTest, UnlockTintsTheCharacterAndSelectStoresItsNumber) {
    // An empty scene is enough: SelectButton() needs a registered target to load, and the test
    // checks just its name.
    rt.Scenes().Add("Didireri", 3, [] {});
    Make(0);
    // 4 x 30 = 120 px, and 120 x 0.25 / 10 = 3 units, the distance between neighbours.
    Drag(4, -30);  // one place along
    rt.RunSeconds(1);
    ASSERT_EQ(Centre(), 1);
    // Exactly the price of 10, so the unlock below must leave a balance of 0.
    G::CoinBank::Instance->AddCoins(10);
    rt.StepFrame();
    EXPECT_TRUE(s->unlockButton->activeSelf());
    s->UnlockButton();
    EXPECT_EQ(Shown(1), kOwn);
    EXPECT_EQ(G::CoinBank::Instance->Coins, 0);
    EXPECT_TRUE(s->selectButon->activeSelf());
    s->SelectButton();
    EXPECT_EQ(engine::Prefs::GetInt("HYPERKIT_CURRENT_CHARACTER_BRAN"), 1);
    // The scene change is checked after a further frame, since a requested load is carried out by
    // the runtime's step.
    rt.StepFrame();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Didireri");
}

}  // namespace
}  // namespace framework::testing
