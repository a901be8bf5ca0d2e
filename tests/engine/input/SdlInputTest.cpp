// SDL events into input: coordinates (flip of y, pixel scale), fingers, keys, the
// back key. Only SDL_Event values are built; SDL itself is never started.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "tests/engine/input/InputTestSupport.h"

namespace engine::test {
namespace {

// Takes SDL's own coordinates, with y counted down from the top of the window. The default `which`
// of 0 stands for a real mouse; SDL_TOUCH_MOUSEID would mark an event SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}
SDL_Event MouseMotion(int x, int y, bool leftHeld, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    // The motion state is a mask of held buttons, unlike the button number in a button event,
    // hence SDL_BUTTON_LMASK and not SDL_BUTTON_LEFT.
    e.motion.state = leftHeld ? SDL_BUTTON_LMASK : 0;
    e.motion.which = which;
    return e;
}
// Finger positions are fractions of the window from 0 to 1, with y from the top. The default
// device is an ordinary one, not the SDL_MOUSE_TOUCHID of touches made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// Sets the scancode and leaves the layout-dependent key code at 0, so the mapping under test can
// only go by the physical key.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

using SdlInput = InputFixture;

TEST_F(SdlInput, MouseCoordinatesAreFlippedAndScaledToPixels) {
    struct Case {
        // Height in pixels, already scaled, while x and y are not. So y is scaled before it is
        // flipped: 1920 - 50 * 2 = 1820 in the high-density row.
        int x, y, windowHeight;
        float scale;
        Vec2 pixels;
    } cases[] = {
        {0, 0, 1920, 1, {0, 1920}},        // top left of the window
        {540, 1920, 1920, 1, {540, 0}},    // bottom edge
        {100, 50, 1920, 2, {200, 1820}},   // a high-density window
        {270, 480, 960, 1, {270, 480}},
        {10, 10, 1000, 1.5f, {15, 985}},
    };
    for (auto& c : cases) {
        input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, c.x, c.y), c.windowHeight, c.scale);
        Frame();
        EXPECT_TRUE(Input::GetMouseButtonDown(0)) << c.x << "," << c.y;
        EXPECT_EQ(Input::mousePosition(), Vec3(c.pixels, 0)) << c.x << "," << c.y << " x" << c.scale;
        input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, c.x, c.y), c.windowHeight, c.scale);
        Frame();
        EXPECT_TRUE(Input::GetMouseButtonUp(0));
        // One more frame lets the ended touch go before the next row presses again.
        Frame();
    }
}

TEST_F(SdlInput, TheMouseIsTouchZeroWhileItsLeftButtonIsHeld) {
    // Moving without a button held moves the pointer, here to y = 100 - 20 = 80, but makes no
    // touch.
    input.HandleSdlEvent(MouseMotion(10, 20, false), 100, 1);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), Vec3(10, 80, 0));

    input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), 100, 1);
    // The press is taken in by a frame of its own, so the following one can report the touch as
    // Moved.
    Frame();
    input.HandleSdlEvent(MouseMotion(30, 40, true), 100, 1);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(30, 60));

    // Released somewhere else: the touch ends where the button came up.
    input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, 50, 50), 100, 1);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vec3(50, 50, 0));
}

TEST_F(SdlInput, RightAndMiddleButtonsAreButtonsOneAndTwo) {
    // SDL numbers the middle button 2 and the right one 3, while here right is 1 and middle is 2.
    // Subtracting one from SDL's number would swap them.
    input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), 100, 1);
    input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_MIDDLE), 100, 1);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The left button alone makes a touch.
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInput, FingersBecomeTouchesScaledToTheWindow) {
    // This form takes the window's width and height and then the scale. The finger lands at 0.25 *
    // 1080 = 270 and (1 - 0.25) * 1920 = 1440. SDL's ids 77 and 99 are replaced by small ones in
    // order of arrival.
    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f), 1080, 1920, 1);
    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 99, 1.0f, 1.0f), 1080, 1920, 1);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(270, 1440));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(1080, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The pointer follows the first finger, not the latest.
    EXPECT_EQ(Input::mousePosition(), Vec3(270, 1440, 0));

    input.HandleSdlEvent(Finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f), 1080, 1920, 1);
    input.HandleSdlEvent(Finger(SDL_FINGERUP, 77, 0.25f, 0.25f), 1080, 1920, 1);
    Frame();
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(540, 960));
    // A lifted finger stays in the list for this frame, so its end can be seen; the next Frame
    // drops it.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    // A new finger takes the smallest free id.
    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 123, 0, 0), 1080, 1920, 1);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // Index and id are different things: the finger that stayed is now at index 0 with id 1, and
    // the new one is at index 1 with the freed id 0.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(SdlInput, TheThreeArgumentFormTakesTheWidthFromTheScreen) {
    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.0f), 1920, 1);
    Frame();
    // A finger's x is a fraction, so a width is needed to place it. Its y of 0 is the top edge,
    // which is 1920 after the flip.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(Screen::width() * 0.5f, 1920));
}

TEST_F(SdlInput, EventsSdlCopiedBetweenMouseAndTouchDoNotCountTwice) {
    // SDL can report one action as both mouse and touch, and marks the copy with a special device
    // id. Just the copies are sent here, so a touch or button seen below could only come from one
    // of them.
    input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), 100, 1);
    input.HandleSdlEvent(MouseMotion(3, 3, true, SDL_TOUCH_MOUSEID), 100, 1);
    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f, SDL_MOUSE_TOUCHID), 100, 100, 1);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(input.Pending().empty());
}

TEST_F(SdlInput, KeysByPhysicalPosition) {
    struct Case {
        SDL_Scancode code;
        Key key;
    } cases[] = {
        {SDL_SCANCODE_A, Key::A},          {SDL_SCANCODE_Z, Key::Z},          {SDL_SCANCODE_W, Key::W},
        {SDL_SCANCODE_1, Key::Alpha1},     {SDL_SCANCODE_9, Key::Alpha9},     {SDL_SCANCODE_0, Key::Alpha0},
        {SDL_SCANCODE_SPACE, Key::Space},  {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_KP_ENTER, Key::Return},
        {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},  {SDL_SCANCODE_UP, Key::Up},        {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_LCTRL, Key::LeftControl}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_TAB, Key::Tab},
    };
    // Each key is released before the next row. Return and Escape are reached from two scancodes
    // each, and the second one must count as a fresh press.
    for (auto& c : cases) {
        input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, c.code), 100, 1);
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << SDL_GetScancodeName(c.code) << " -> " << KeyName(c.key);
        input.HandleSdlEvent(KeyEvent(SDL_KEYUP, c.code), 100, 1);
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(c.key)) << KeyName(c.key);
    }
    // A key missing from the mapping must not show up as some other key.
    input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F5), 100, 1);
    Frame();
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(SdlInput, ThePhonesBackKeyAndEscapeAreTheBackKey) {
    for (SDL_Scancode code : {SDL_SCANCODE_AC_BACK, SDL_SCANCODE_ESCAPE}) {
        input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, code), 100, 1);
        // Down and up arrive before the same frame, and the press must still be seen: a quick
        // touch of the back key can be shorter than a frame.
        input.HandleSdlEvent(KeyEvent(SDL_KEYUP, code), 100, 1);
        Frame();
        EXPECT_TRUE(Input::BackPressed()) << SDL_GetScancodeName(code);
        EXPECT_TRUE(Input::GetButtonDown("Cancel"));
        Frame();
        // Back is reported for one frame, so one press cannot go back twice.
        EXPECT_FALSE(Input::BackPressed());
    }
}

TEST_F(SdlInput, KeyRepeatsAreIgnored) {
    input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE), 100, 1);
    Frame();
    // The system repeats a held key as further key-down events. They must neither look like new
    // presses nor end the hold.
    input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, true), 100, 1);
    input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, true), 100, 1);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
}

TEST_F(SdlInput, LosingFocusLetsGoOfEverything) {
    input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RIGHT), 100, 1);
    input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), 100, 1);
    Frame();
    SDL_Event focus{};
    // Focus loss is a kind of window event, so both the type and the inner event field have to be
    // set.
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.HandleSdlEvent(focus, 100, 1);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Right));
    // Canceled, not Ended, so a game can tell a lost window from a finger that was lifted.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // The mouse counts as up again: the next press is a fresh touch.
    input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 2, 2), 100, 1);
    // No button-up was sent for the first press. If the button still counted as held, this press
    // would not register as new.
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

}  // namespace
}  // namespace engine::test
