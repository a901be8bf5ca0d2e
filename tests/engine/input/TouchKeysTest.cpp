/*
 * Checks that keys become touches once a TouchKeys component is declared: a tap at a set point,
 * and a swipe or a drag for the arrows. A key travels over two frames: one takes the key in, and
 * the touch it causes shows in the next, so the tests step a frame for the key before they look
 * for the touch. A newly declared component also needs a frame to start before keys are pushed.
 * Points are fractions of the screen from the bottom left, so the expected pixels rest on the
 * fixed size of 1080 by 1920.
 */
#include "engine/input/TouchKeys.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Script.h"
#include "tests/engine/input/InputTestSupport.h"

namespace engine::test {
namespace {

// What a touch game would see of the first touch in one frame.
struct Seen {
    bool down = false, up = false, held = false;
    Vec2 pointer{0};
    int touches = 0;
};

class TouchKeysTest : public InputFixture {
protected:
    // Runs after the base class has built the runtime, which starts on its own headless screen
    // size.
    TouchKeysTest() { Screen::SetSize(1080, 1920); }

    TouchKeys* Declare() { return CreateObject("TouchKeys")->AddComponent<TouchKeys>(); }
    // Each call steps a frame, so two calls in a row describe two different frames.
    Seen FrameSeen() {
        Frame();
        return {input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), input.GetMouseButton(0),
                input.pointerPosition(), input.touchCount()};
    }
    // Frames until the primary touch lifts (at most `limit`), every frame's view.
    std::vector<Seen> UntilLifted(int limit = 120) {
        std::vector<Seen> frames;
        for (int i = 0; i < limit; ++i) {
            frames.push_back(FrameSeen());
            // The lifting frame is kept as the last entry. If the limit runs out first, the last
            // entry has no lift, which is what callers check.
            if (frames.back().up) break;
        }
        return frames;
    }
};

TEST_F(TouchKeysTest, SpaceTapsAtTheDeclaredPoint) {
    struct Case {
        const char* what;
        std::vector<TouchKeys::Tap> taps;
        Key key;
        Vec2 at;
    } cases[] = {
        {"default: Space at the centre", {TouchKeys::Tap{}}, Key::Space, {540, 960}},
        {"declared point", {{.key = Key::Space, .point = {0.25f, 0.75f}}}, Key::Space, {270, 1440}},
        {"another key", {{.key = Key::Return, .point = {1, 0}}}, Key::Return, {1080, 0}},
    };
    for (const Case& c : cases) {
        TouchKeys* keys = Declare();
        keys->taps = c.taps;
        Frame();  // the component starts
        input.PushKeyPress(c.key);
        Seen keyFrame = FrameSeen();
        // The key's own frame must still be without a touch; if it came early, the checks below
        // would be one frame off.
        EXPECT_FALSE(keyFrame.down) << c.what << ": the touch follows the key's frame";
        Seen pressed = FrameSeen();
        EXPECT_TRUE(pressed.down) << c.what;
        EXPECT_EQ(pressed.pointer, c.at) << c.what;
        EXPECT_EQ(pressed.touches, 1) << c.what;
        EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began) << c.what;
        Seen released = FrameSeen();
        EXPECT_TRUE(released.up) << c.what;
        EXPECT_EQ(released.pointer, c.at) << c.what;
        EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended) << c.what;
        // Removes this row's declaration, so the next key is answered by its own component alone.
        DestroyNow(&keys->sceneObject());
        Frame();
    }
}

TEST_F(TouchKeysTest, ScriptKeyLineBecomesTheTap) {
    Declare();
    Frame();
    ScriptPlayer player(ParseInputScript("0 key Space", "s.txt"));
    std::vector<Seen> frames;
    // Five frames are enough: the key, the press and the release take one each.
    for (int i = 0; i < 5; ++i) {
        player.Update(Now(), input);
        frames.push_back(FrameSeen());
    }
    // -1 means not seen, so a missing press fails here instead of being used as an index below.
    int downAt = -1, upAt = -1;
    for (int i = 0; i < int(frames.size()); ++i) {
        if (frames[i].down) downAt = i;
        if (frames[i].up) upAt = i;
    }
    ASSERT_GE(downAt, 0);
    EXPECT_EQ(upAt, downAt + 1);
    EXPECT_EQ(frames[downAt].pointer, Vec2(540, 960));
}

TEST_F(TouchKeysTest, ArrowSwipesItsWayOverTheDeclaredLengthAndTime) {
    TouchKeys* keys = Declare();
    keys->arrows = TouchKeys::Arrows::Swipe;
    // The length is a share of the screen height for sideways swipes too: 0.25 * 1920 = 480, so
    // Right ends at 540 + 480 = 1020 and Left at 60.
    keys->swipeLength = 0.25f;  // 480 pixels
    keys->swipeSeconds = 0.1f;  // six frames at 60 a second
    Frame();
    struct Case {
        Key key;
        Vec2 end;
    } cases[] = {{Key::Right, {1020, 960}}, {Key::Left, {60, 960}}, {Key::Up, {540, 1440}}, {Key::Down, {540, 480}}};
    for (auto [key, end] : cases) {
        input.PushKeyPress(key);
        Frame();  // the key goes down
        std::vector<Seen> frames = UntilLifted();
        ASSERT_TRUE(frames.back().up) << int(key);
        EXPECT_TRUE(frames.front().down) << int(key);
        EXPECT_EQ(frames.front().pointer, Vec2(540, 960)) << int(key) << ": starts at the origin";
        EXPECT_EQ(frames.back().pointer, end) << int(key);
        // One press, six moves and one release make 8; the margin of 1 allows for how the time
        // falls on frames.
        EXPECT_NEAR(frames.size(), 8u, 1) << int(key) << ": press, about six frames of moves, release";
    }
}

TEST_F(TouchKeysTest, HeldArrowDragsOneTouchAtTheDeclaredSpeed) {
    TouchKeys* keys = Declare();
    keys->arrows = TouchKeys::Arrows::Drag;
    keys->dragSpeed = 0.5f;  // 960 pixels a second: 16 a frame
    Frame();
    // Pushed down without a release, so the arrow stays held until the matching push with false.
    input.PushKey(Key::Left, true);
    Frame();
    Seen pressed = FrameSeen();
    EXPECT_TRUE(pressed.down);
    EXPECT_EQ(pressed.pointer, Vec2(540, 960));
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(FrameSeen().held);
    // The press frame stays at the origin and each of the ten frames after it moves 16 pixels,
    // which gives 540 - 160 = 380.
    EXPECT_NEAR(input.pointerPosition().x, 540 - 10 * 16, 0.01f);
    EXPECT_EQ(input.pointerPosition().y, 960);
    EXPECT_EQ(input.touchCount(), 1) << "one touch however long it is held";

    input.PushKey(Key::Left, false);
    // The short limit also checks that the touch lifts promptly, within four frames.
    std::vector<Seen> frames = UntilLifted(4);
    EXPECT_TRUE(frames.back().up) << "releasing the arrow lifts the touch";

    // A drag in progress is lifted when its scene's declaration goes.
    input.PushKey(Key::Up, true);
    Frame();
    EXPECT_TRUE(FrameSeen().down);
    DestroyNow(&keys->sceneObject());
    // The arrow is still held here, so the lift can only come from the component going away.
    EXPECT_TRUE(FrameSeen().up);
    input.PushKey(Key::Up, false);
}

TEST_F(TouchKeysTest, NoTouchesWithoutADeclaration) {
    auto pressEverything = [&] {
        for (Key k : {Key::Space, Key::Left, Key::Right, Key::Up, Key::Down}) input.PushKeyPress(k);
    };
    pressEverything();
    // Watches well past the frame in which a touch would start, so a late one is caught too.
    for (int i = 0; i < 20; ++i) {
        Seen s = FrameSeen();
        EXPECT_FALSE(s.down || s.held || s.touches) << "frame " << i;
    }
    // Declared without arrows: the arrows still play nothing.
    Declare()->taps.clear();
    // A new component taps on Space by default, so the cleared list is what keeps Space silent
    // below; the arrows do nothing until they are set to swipe or drag.
    Frame();
    pressEverything();
    for (int i = 0; i < 20; ++i) {
        Seen s = FrameSeen();
        EXPECT_FALSE(s.down || s.held || s.touches) << "frame " << i;
    }
}

}  // namespace
}  // namespace engine::test
