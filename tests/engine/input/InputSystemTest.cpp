/*
 * Checks how queued touch, mouse and key events turn into the state that a game reads each frame.
 * A test pushes events into the input system, calls Frame and reads the result through the static
 * Input functions. Changes that would hide each other in one frame, such as a press and its
 * release, are spread over several, and the later ones wait in the queue in order. Pointer,
 * Touches, Keys and Axes are other names for one fixture and differ only in how they group the
 * tests.
 */
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "tests/engine/input/InputTestSupport.h"

namespace engine::test {
namespace {

using Pointer = InputFixture;

// The release is queued before the first frame but held back to the second, so a game that polls
// once a frame cannot miss the tap. The three extra frames show that neither edge is repeated.
TEST_F(Pointer, TapIsDownThenUpOverTwoFramesAndDownOnce) {
    input.PushTouchDown(0, {540, 900});
    input.PushTouchUp(0);

    int downs = 0, ups = 0;
    std::vector<std::string> seen;
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        downs += Input::GetMouseButtonDown(0);
        ups += Input::GetMouseButtonUp(0);
        seen.push_back(std::string(Input::GetMouseButtonDown(0) ? "down" : "") +
                       (Input::GetMouseButton(0) ? "held" : "") + (Input::GetMouseButtonUp(0) ? "up" : ""));
    }
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    // The button counts as held in the frame it goes down, but no longer in the frame it goes up.
    EXPECT_EQ(seen, (std::vector<std::string>{"downheld", "up", "", "", ""}));
    // The pointer keeps its last position after the finger has lifted.
    EXPECT_EQ(Input::mousePosition(), Vec3(540, 900, 0));
}

// Four changes of one button need four frames: down, up, down, up.
TEST_F(Pointer, RepeatedPressesInOneFrameEachGetTheirFrames) {
    // Two taps and a key press and release queued before one frame: nothing is lost,
    // and the order holds.
    for (int i = 0; i < 2; ++i) {
        input.PushTouchDown(0, {10, 10});
        input.PushTouchUp(0);
    }
    std::vector<std::string> seen;
    for (int frame = 0; frame < 6; ++frame) {
        Frame();
        seen.push_back(Input::GetMouseButtonDown(0) ? "down" : Input::GetMouseButtonUp(0) ? "up" : "-");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "down", "up", "-", "-"}));
    EXPECT_TRUE(input.Pending().empty());
}

TEST_F(Pointer, FollowsTheFirstTouchOnly) {
    input.PushTouchDown(0, {100, 100});
    Frame();
    input.PushTouchDown(1, {500, 500});
    input.PushTouchMove(1, {600, 600});
    Frame();
    // A move waits one frame behind its own press, so a second frame is needed before the move of
    // finger 1 has been applied.
    Frame();
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec3(100, 100, 0));

    // A move and a release may share a frame: the button goes up at the position the move brought,
    // not at the one before it.
    input.PushTouchMove(0, {150, 120});
    input.PushTouchUp(0);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vec3(150, 120, 0));
    // The second finger, still held, does not take over the pointer.
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // A new press once the pointer is free drives it again.
    input.PushTouchDown(2, {700, 800});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec3(700, 800, 0));
}

TEST_F(Pointer, HoverMovesThePointerOnlyWhileNoTouchIsHeld) {
    input.PushHover({30, 40});
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vec3(30, 40, 0));
    EXPECT_EQ(Input::touchCount(), 0);
    input.PushTouchDown(0, {50, 60});
    Frame();
    // The hover is dropped and the pointer stays with the finger, at 50, 60.
    input.PushHover({1, 1});
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vec3(50, 60, 0));
}

TEST_F(Pointer, RightAndMiddleButtonsMakeNoTouch) {
    input.PushMouseButton(1, true);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetKeyDown(Key::Mouse1));
    EXPECT_EQ(Input::touchCount(), 0);
    // These are different buttons, so the release of one and the press of the other share a frame.
    input.PushMouseButton(1, false);
    input.PushMouseButton(2, true);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // A button number that does not exist reads as not held.
    EXPECT_FALSE(Input::GetMouseButton(7));
}

using Touches = InputFixture;

// Each step is one frame, and an empty push means a frame without events. The delta covers that
// frame alone: the move from 100, 200 to 130, 260 gives 30, 60, and the next quiet frame is back
// to zero.
TEST_F(Touches, PassThroughTheirPhases) {
    struct Step {
        const char* push;
        TouchPhase phase;
        Vec2 position, delta;
    } steps[] = {
        {"down", TouchPhase::Began, {100, 200}, {0, 0}},
        {"", TouchPhase::Stationary, {100, 200}, {0, 0}},
        {"move", TouchPhase::Moved, {130, 260}, {30, 60}},
        {"", TouchPhase::Stationary, {130, 260}, {0, 0}},
        {"up", TouchPhase::Ended, {130, 260}, {0, 0}},
    };
    for (auto& s : steps) {
        std::string push = s.push;
        if (push == "down") input.PushTouchDown(3, {100, 200});
        if (push == "move") input.PushTouchMove(3, {130, 260});
        if (push == "up") input.PushTouchUp(3);
        Frame();
        // The touch is still listed in the frame it ends, so a game can see the Ended phase; it is
        // gone one frame later.
        ASSERT_EQ(Input::touchCount(), 1) << push;
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 3);
        EXPECT_EQ(t.phase, s.phase) << "after '" << push << "'";
        EXPECT_EQ(t.position, s.position) << push;
        EXPECT_EQ(t.deltaPosition, s.delta) << push;
    }
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // An index past the last touch gives a touch with finger id -1, so callers need not check the
    // count first.
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
}

// A cancel differs from a release only in the phase of the touch: the mouse button goes up in the
// same frame, so code that reads the pointer is not left with a held button.
TEST_F(Touches, ACanceledTouchReportsCanceledOnceAndLiftsThePointer) {
    input.PushTouchDown(0, {1, 2});
    Frame();
    input.PushTouchCancel(0);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// Had the moves been applied at once, the touch would first appear at 30, 30 and the place of the
// press would be lost. The delta is measured from the press: 30 - 10 = 20.
TEST_F(Touches, AMoveRightAfterThePressWaitsSoThePressPositionIsSeen) {
    input.PushTouchDown(0, {10, 10});
    input.PushTouchMove(0, {20, 20});
    input.PushTouchMove(0, {30, 30});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(10, 10));
    Frame();
    // The moves that waited merge into one frame's movement.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(30, 30));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(20, 20));
}

// Finger 5 was never pressed. Its events must be thrown away and not left waiting for a press, or
// they would hold up the queue; the empty queue at the end shows this.
TEST_F(Touches, StrayMovesAndReleasesAreIgnored) {
    input.PushTouchMove(5, {1, 1});
    input.PushTouchUp(5);
    input.PushTouchCancel(5);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(input.Pending().empty());
}

// One event ends all that is held: the key reports its release, the touch is canceled and the
// pointer goes up with it. The raw axis falls to 0 in the same frame because it follows the Left
// key.
TEST_F(Touches, ReleaseAllLiftsKeysAndCancelsTouches) {
    input.PushTouchDown(0, {5, 5});
    input.PushKey(Key::Left, true);
    Frame();
    input.PushReleaseAll();
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetKeyUp(Key::Left));
    EXPECT_FALSE(Input::GetKey(Key::Left));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
}

using Keys = InputFixture;

TEST_F(Keys, GoDownHeldUp) {
    input.PushKey(Key::Q, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Q));
    EXPECT_TRUE(Input::GetKey(Key::Q));
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Q));
    EXPECT_TRUE(Input::GetKey(Key::Q));
    EXPECT_FALSE(Input::anyKeyDown());
    input.PushKey(Key::Q, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Q));
    EXPECT_FALSE(Input::GetKey(Key::Q));
    // None and Count are values of the enum but not keys, and asking for them must be harmless.
    EXPECT_FALSE(Input::GetKey(Key::None));
    EXPECT_FALSE(Input::GetKey(Key::Count));
}

// Checks every button against every key in the table, so a key that presses too much fails just
// like one that presses too little. RightControl and A press none of them. Each key is released,
// with a frame of its own, before the next case begins.
TEST_F(Keys, NamedButtonsFollowTheirKeys) {
    struct Case {
        Key key;
        std::vector<std::string> buttons;  // the buttons this key presses
    } cases[] = {
        {Key::Space, {"Jump", "Submit"}},
        {Key::Return, {"Jump", "Submit"}},
        {Key::Escape, {"Cancel"}},
        {Key::LeftControl, {"Fire1"}},
        {Key::RightControl, {}},
        {Key::A, {}},
    };
    const std::vector<std::string> all = {"Jump", "Submit", "Cancel", "Fire1"};
    for (auto& c : cases) {
        input.PushKey(c.key, true);
        Frame();
        for (auto& b : all) {
            bool expected = std::find(c.buttons.begin(), c.buttons.end(), b) != c.buttons.end();
            EXPECT_EQ(Input::GetButtonDown(b), expected) << KeyName(c.key) << " " << b;
            EXPECT_EQ(Input::GetButton(b), expected) << KeyName(c.key) << " " << b;
        }
        input.PushKey(c.key, false);
        Frame();
        for (auto& b : all) {
            bool expected = std::find(c.buttons.begin(), c.buttons.end(), b) != c.buttons.end();
            EXPECT_EQ(Input::GetButtonUp(b), expected) << KeyName(c.key) << " " << b;
            EXPECT_FALSE(Input::GetButton(b)) << KeyName(c.key) << " " << b;
        }
    }
}

// The primary touch acts as mouse button 0, and Fire1 listens to that as well as to LeftControl.
TEST_F(Keys, Fire1IsAlsoThePrimaryTouch) {
    input.PushTouchDown(0, {1, 1});
    input.PushTouchUp(0);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_TRUE(Input::GetKeyDown(Key::Mouse0));
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));
}

// The edges of a button come from its keys taken together. Space goes up while Return still holds
// Submit, so no release is reported until Return follows.
TEST_F(Keys, AButtonIsUpOnlyOnceItsLastKeyIsReleased) {
    input.PushKey(Key::Space, true);
    input.PushKey(Key::Return, true);
    Frame();
    input.PushKey(Key::Space, false);
    Frame();
    EXPECT_FALSE(Input::GetButtonUp("Submit"));
    EXPECT_TRUE(Input::GetButton("Submit"));
    input.PushKey(Key::Return, false);
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Submit"));
}

// Six reads of the misspelt button and three of the axis leave one line each, so a game that polls
// a wrong name every frame does not flood the log.
TEST_F(Keys, UnknownButtonsReadFalseAndAreLoggedOnce) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Input::GetButtonDown("Jumpp"));
        EXPECT_FALSE(Input::GetButton("Jumpp"));
        EXPECT_EQ(Input::GetAxis("Sideways"), 0);
    }
    EXPECT_EQ(Log::Count("input: unknown button 'Jumpp' reads as not pressed"), 1);
    EXPECT_EQ(Log::Count("input: unknown axis 'Sideways' reads as not pressed"), 1);
}

// The back key is pushed as a single event with no release. The system supplies that itself: down
// in the first frame, up in the second, nothing in the third.
TEST_F(Keys, BackKeyIsEscapeAndCancelForOneFrame) {
    input.PushBack();
    Frame();
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    Frame();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_TRUE(Input::GetButtonUp("Cancel"));
    Frame();
    EXPECT_FALSE(Input::GetButtonUp("Cancel"));
}

using Axes = InputFixture;

// Opposite keys cancel out, so Left with Right reads 0. The two axes are independent: A with W
// gives -1 and 1, not shortened for the diagonal.
TEST_F(Axes, RawFollowsTheKeys) {
    struct Case {
        std::vector<Key> held;
        float horizontal, vertical;
    } cases[] = {
        {{}, 0, 0},
        {{Key::Right}, 1, 0},
        {{Key::D}, 1, 0},
        {{Key::Left}, -1, 0},
        {{Key::A}, -1, 0},
        {{Key::Up}, 0, 1},
        {{Key::W}, 0, 1},
        {{Key::Down}, 0, -1},
        {{Key::S}, 0, -1},
        {{Key::Left, Key::Right}, 0, 0},
        {{Key::A, Key::W}, -1, 1},
    };
    for (auto& c : cases) {
        for (Key k : c.held) input.PushKey(k, true);
        Frame();
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal) << c.held.size() << " keys";
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical) << c.held.size() << " keys";
        for (Key k : c.held) input.PushKey(k, false);
        Frame();
    }
}

// At 3 per second a frame of 1/60 s adds 0.05: one frame gives 0.05, ten give 0.5, and the full 1
// is reached after twenty and held. The way back takes twenty frames too. The ends are compared
// exactly, because a value that hovered near 0 would look like a slight push.
TEST_F(Axes, EaseAtThreePerSecondAndSettleAtExactlyZero) {
    input.PushKey(Key::Right, true);
    Frame();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 60, 1e-6);
    rt.RunFrames(9);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5);
    rt.RunFrames(20);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    input.PushKey(Key::Right, false);
    Frame();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 1 - 3.0f / 60, 1e-6);
    rt.RunFrames(25);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

// Ten frames bring the axis to 0.5. When the direction flips, it drops to 0 first and then eases,
// so two frames give -0.1; without the snap it would still be at 0.4.
TEST_F(Axes, ReversingSnapsThroughZero) {
    input.PushKey(Key::D, true);
    rt.RunFrames(10);
    ASSERT_GT(Input::GetAxis("Horizontal"), 0.4f);
    input.PushKey(Key::D, false);
    input.PushKey(Key::A, true);
    rt.RunFrames(2);  // the release and the press of another key share a frame; no wait
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -2 * 3.0f / 60, 1e-6);
}

TEST_F(Axes, TheValueDoesNotDependOnHowOftenItIsRead) {
    input.PushKey(Key::Up, true);
    for (int i = 0; i < 7; ++i) {
        Frame();
        // Reads twice in frames 0, 3 and 6 and not in the others. The axis must still end at 7 x
        // 0.05 = 0.35, so it advances with the frames and not with the reads.
        if (i % 3 == 0) {
            Input::GetAxis("Vertical");
            Input::GetAxis("Vertical");
        }
    }
    EXPECT_NEAR(Input::GetAxis("Vertical"), 7 * 3.0f / 60, 1e-5);
}

// The time scale is 0, so an axis eased with game time would stay at 0. Thirty frames of 0.05 are
// more than enough to reach -1, where it stops.
TEST_F(Axes, KeepEasingWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    input.PushKey(Key::Left, true);
    rt.RunFrames(30);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
}

// Every read must give a neutral answer both before a runtime exists and with one that has no
// input system, so game code can poll without asking first.
TEST(InputWithoutSystem, ReadsSafeDefaults) {
    auto check = [] {
        EXPECT_EQ(Input::touchCount(), 0);
        EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
        EXPECT_FALSE(Input::GetMouseButtonDown(0));
        EXPECT_FALSE(Input::GetMouseButton(0));
        EXPECT_EQ(Input::mousePosition(), Vec3(0));
        EXPECT_FALSE(Input::GetKey(Key::Space));
        EXPECT_FALSE(Input::anyKeyDown());
        EXPECT_FALSE(Input::GetButton("Jump"));
        EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0);
        EXPECT_FALSE(Input::BackPressed());
    };
    check();  // no runtime at all
    Runtime rt;
    rt.StepFrame();
    check();  // a runtime without input
}

TEST(KeyNames, RoundTripAndAliases) {
    // Takes each value between 0 and Count in turn, so a key added without a name of its own fails
    // here.
    for (int k = 1; k < int(Key::Count); ++k) EXPECT_EQ(KeyFromName(KeyName(Key(k))), Key(k)) << KeyName(Key(k));
    struct Case {
        const char* name;
        Key key;
    } cases[] = {{"space", Key::Space}, {"ENTER", Key::Return}, {"esc", Key::Escape}, {"7", Key::Alpha7},
                 {"z", Key::Z},         {"Ctrl", Key::LeftControl}, {"Jump", Key::None}, {"", Key::None}};
    // Names are matched without regard to case, and some keys have a second name, such as "esc".
    // "Jump" is a button and not a key, so it gives None, as does an empty name.
    for (auto& c : cases) EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
}

}  // namespace
}  // namespace engine::test
