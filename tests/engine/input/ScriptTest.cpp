/*
 * Follows an input script from text to touches: the parsing tests turn lines into time-sorted
 * events and pin the exact error texts, and the playing tests feed those events through
 * ScriptPlayer and read the result back from Input. A playing test repeats one step: Update with
 * the current run time, then one frame, then a look at Input. That order matters, because the
 * frame takes in what Update has just pushed. Parsing is all or nothing: a script with an error
 * yields no events.
 */
#include "engine/input/Script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "tests/engine/input/InputTestSupport.h"

namespace engine::test {
namespace {

using Kind = ScriptEvent::Kind;

TEST(ScriptParse, ReadsEachKindOfLine) {
    struct Case {
        const char* line;
        Kind kind;
        double time;
        Vec2 position{0}, end{0};
        // These defaults are also expectations: seconds, key and text are compared for every row,
        // so a tap must come out with 0 seconds, no key and no text.
        double seconds = 0;
        Key key = Key::None;
        std::string text;
        bool hasPosition = true;
    } cases[] = {
        {"0.5  tap 540 900", Kind::Tap, 0.5, {540, 900}},
        {"1 down 540.5 900.25", Kind::Down, 1, {540.5f, 900.25f}},
        {"1.2 hold 540 900 0.8", Kind::Hold, 1.2, {540, 900}, {}, 0.8},
        {"2.0 swipe 300 900 800 900 0.2", Kind::Swipe, 2.0, {300, 900}, {800, 900}, 0.2},
        {"2.5 click PlayGame", Kind::Click, 2.5, {}, {}, 0, Key::None, "PlayGame"},
        {"2.5 click Button Play  # by object name", Kind::Click, 2.5, {}, {}, 0, Key::None, "Button Play"},
        {"3.0 key Space", Kind::Key, 3.0, {}, {}, 0, Key::Space},
        {"3.0 key return", Kind::Key, 3.0, {}, {}, 0, Key::Return},
        {"3 key 7", Kind::Key, 3, {}, {}, 0, Key::Alpha7},
        {"3 key Left", Kind::Key, 3, {}, {}, 0, Key::Left},
        {"3.5 back", Kind::Back, 3.5},
        {"4.0 screenshot shots/end.png", Kind::Screenshot, 4.0, {}, {}, 0, Key::None, "shots/end.png"},
        {"\t0\ttap\t1\t2\t", Kind::Tap, 0, {1, 2}},
        {"1e-1 hold 0 0 0", Kind::Hold, 0.1, {0, 0}, {}, 0},
    };
    for (auto& c : cases) {
        // Manual fingers need a down before move/up; here every line stands alone.
        InputScript s = ParseInputScript(c.line, "s.txt");
        ASSERT_TRUE(s.ok()) << c.line << ": " << s.error;
        // A tap or a hold stays one event here; its release is worked out when the script is
        // played.
        ASSERT_EQ(s.events.size(), 1u) << c.line;
        const ScriptEvent& e = s.events[0];
        EXPECT_EQ(e.kind, c.kind) << c.line;
        EXPECT_DOUBLE_EQ(e.time, c.time) << c.line;
        EXPECT_EQ(e.line, 1) << c.line;
        // Position is compared just for the kinds whose line must give one.
        if (c.kind == Kind::Tap || c.kind == Kind::Down || c.kind == Kind::Hold || c.kind == Kind::Swipe) {
            EXPECT_EQ(e.position, c.position) << c.line;
        }
        if (c.kind == Kind::Swipe) {
            EXPECT_EQ(e.end, c.end) << c.line;
        }
        EXPECT_DOUBLE_EQ(e.seconds, c.seconds) << c.line;
        EXPECT_EQ(e.key, c.key) << c.line;
        EXPECT_EQ(e.text, c.text) << c.line;
    }
}

TEST(ScriptParse, ReadsTheDocumentedExample) {
    const char* text = R"(0.5  tap 540 900           # press and release at pixel (x, y), origin bottom left
1.0  down 540 900          # press; later `move X Y` and `up`
1.2  hold 540 900 0.8      # press for 0.8 s
2.0  swipe 300 900 800 900 0.2
2.5  click PlayGame        # click an active button: by object name, else by handler
3.0  key Space             # press and release a key (Space, Return, Escape, Left, ...)
3.5  back                  # the device back key
4.0  screenshot shot.png   # with a renderer
)";
    InputScript s = ParseInputScript(text, "example.txt");
    // The example's down is never followed by an up, and a tap, hold and swipe come while it is
    // held; neither is an error.
    ASSERT_TRUE(s.ok()) << s.error;
    std::vector<Kind> kinds;
    for (auto& e : s.events) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Tap, Kind::Down, Kind::Hold, Kind::Swipe, Kind::Click, Kind::Key,
                                        Kind::Back, Kind::Screenshot}));
    // The trailing comment and the blanks before it are not part of the file name.
    EXPECT_EQ(s.events[7].text, "shot.png");
}

TEST(ScriptParse, DownMoveAndUpWithOrWithoutAPosition) {
    InputScript s = ParseInputScript("1 down 10 20\n1.1 move 30 40\n1.2 up\n2 down 0 0\n2.5 up 5 6\n", "s.txt");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.events.size(), 5u);
    EXPECT_EQ(s.events[1].kind, Kind::Move);
    EXPECT_EQ(s.events[1].position, Vec2(30, 40));
    EXPECT_EQ(s.events[2].kind, Kind::Up);
    // A bare up carries no point, and this flag is what tells it apart from an up at (0, 0).
    EXPECT_FALSE(s.events[2].hasPosition);
    EXPECT_TRUE(s.events[4].hasPosition);
    EXPECT_EQ(s.events[4].position, Vec2(5, 6));
}

TEST(ScriptParse, MalformedLinesNameTheFileTheLineAndTheProblem) {
    struct Case {
        const char* line;
        // Just the text after the "file:line: " prefix, which the loop below adds.
        const char* problem;
    } cases[] = {
        {"jump 1 2", "time 'jump' is not a number"},
        {"1.5s tap 1 2", "time '1.5s' is not a number"},
        {"nan tap 1 2", "time 'nan' is not a number"},
        {"-1 tap 1 2", "time -1 is negative"},
        {"2", "missing event after the time"},
        {"2 jump", "unknown event 'jump' (expected tap, down, move, up, hold, swipe, click, key, back or screenshot)"},
        {"2 Tap 1 2", "unknown event 'Tap' (expected tap, down, move, up, hold, swipe, click, key, back or screenshot)"},
        {"2 tap 1", "tap takes X Y"},
        {"2 tap 1 2 3", "tap takes X Y"},
        {"2 tap one 2", "tap: X 'one' is not a number"},
        {"2 tap 1 2x", "tap: Y '2x' is not a number"},
        {"2 hold 1 2", "hold takes X Y SECONDS"},
        {"2 hold 1 2 -0.5", "hold: SECONDS -0.5 is negative"},
        {"2 hold 1 2 long", "hold: SECONDS 'long' is not a number"},
        {"2 swipe 1 2 3 4", "swipe takes X1 Y1 X2 Y2 SECONDS"},
        {"2 swipe 1 2 3 y 0.2", "swipe: Y2 'y' is not a number"},
        {"2 swipe 1 2 3 4 -1", "swipe: SECONDS -1 is negative"},
        {"2 click", "click: missing NAME"},
        {"2 click # only a comment", "click: missing NAME"},
        {"2 screenshot", "screenshot: missing FILE"},
        {"2 key", "key takes NAME"},
        {"2 key Space Return", "key takes NAME"},
        {"2 key Spacebar", "unknown key 'Spacebar' (Space, Return, Escape, Left, Right, Up, Down, A..Z, 0..9, ...)"},
        {"2 key Mouse0", "unknown key 'Mouse0' (Space, Return, Escape, Left, Right, Up, Down, A..Z, 0..9, ...)"},
        {"2 back now", "back takes no arguments"},
        {"2 up 1", "up takes [X Y]"},
        {"2 move 1 2", "move with no finger down (needs an earlier down)"},
        {"2 up", "up with no finger down (needs an earlier down)"},
    };
    for (auto& c : cases) {
        // The bad line is line 3, after a comment and a good line.
        std::string text = std::string("# a script\n0.1 tap 5 5\n") + c.line + "\n4 back\n";
        InputScript s = ParseInputScript(text, "dir/s.txt");
        EXPECT_FALSE(s.ok()) << c.line;
        EXPECT_EQ(s.error, std::string("dir/s.txt:3: ") + c.problem) << c.line;
        // The good lines around the bad one are dropped too, so a broken script cannot be half
        // played.
        EXPECT_TRUE(s.events.empty()) << c.line;
    }
}

TEST(ScriptParse, FingerOrderIsCheckedInPlayOrder) {
    // Written out of order but played in time order: down, move, up is fine.
    EXPECT_TRUE(ParseInputScript("3 up\n1 down 1 1\n2 move 2 2\n", "s.txt").ok());
    // The message gives two lines: the prefix names the second down, the text names the one that
    // still holds the finger.
    EXPECT_EQ(ParseInputScript("1 down 1 1\n2 down 2 2\n3 up\n", "s.txt").error,
              "s.txt:2: down while the down of line 1 is still held");
    // The first up frees the finger, so the second has nothing left to lift.
    EXPECT_EQ(ParseInputScript("1 down 1 1\n2 up\n3 up\n", "s.txt").error,
              "s.txt:3: up with no finger down (needs an earlier down)");
}

TEST(ScriptParse, SortsByTimeKeepingFileOrderForEqualTimes) {
    // By time: D at 0.5, then B and E at 1, then A and C at 2. Equal times keep the order of the
    // text, which needs a stable sort.
    InputScript s = ParseInputScript("2 key A\n1 key B\n2 key C\n0.5 key D\n1 key E\n", "s.txt");
    ASSERT_TRUE(s.ok()) << s.error;
    std::vector<Key> order;
    for (auto& e : s.events) order.push_back(e.key);
    EXPECT_EQ(order, (std::vector<Key>{Key::D, Key::B, Key::E, Key::A, Key::C}));
    EXPECT_EQ(s.events[0].line, 4);
}

TEST(ScriptParse, SkipsCommentsBlankLinesAndCarriageReturns) {
    InputScript s = ParseInputScript("# header\r\n\r\n   \n0.5 tap 1 2   # a tap\r\n#0.6 tap 3 4\n1 back", "s.txt");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.events.size(), 2u);
    EXPECT_EQ(s.events[0].line, 4);
    EXPECT_EQ(s.events[1].kind, Kind::Back);
    EXPECT_EQ(s.events[1].line, 6);
    // A script without any lines is valid, not an error.
    EXPECT_TRUE(ParseInputScript("", "empty.txt").ok());
}

TEST(ScriptLoad, ReadsAFileAndReportsAMissingOne) {
    // The process id in the name keeps test processes that run at the same time from sharing the
    // file.
    auto path = std::filesystem::temp_directory_path() / ("funfair-script-" + std::to_string(::getpid()) + ".txt");
    {
        // The inner scope closes the stream, which writes the text to disk before the script is
        // loaded.
        std::ofstream out(path);
        out << "0.5 tap 1 2\n0.7 bogus\n";
    }
    InputScript s = LoadInputScript(path.string());
    EXPECT_EQ(s.error, path.string() + ":2: unknown event 'bogus' (expected tap, down, move, up, hold, swipe, click, "
                                       "key, back or screenshot)");
    std::filesystem::remove(path);

    // The same path is used again once the file is gone. This message has no line number, since no
    // line was read.
    InputScript missing = LoadInputScript(path.string());
    EXPECT_EQ(missing.error, path.string() + ": cannot read the input script: No such file or directory");
}

// ---- playing ----------------------------------------------------------------

class Player : public InputFixture {
protected:
    // Plays text until the player is done and a few frames more, one sample per frame.
    struct Sample {
        double time;  // run time at the start of the frame
        bool down, held, up;
        Vec2 pointer;
        int touches;
    };
    // Stops on run time alone, so callers pass a time beyond the last release. The time is taken
    // before Frame moves the clock on, which gives each sample the time its input was pushed for.
    std::vector<Sample> Play(ScriptPlayer& player, double seconds) {
        std::vector<Sample> samples;
        while (Now() < seconds) {
            double t = Now();
            player.Update(t, input);
            Frame();
            samples.push_back({t, Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                               Vec2(Input::mousePosition()), Input::touchCount()});
        }
        return samples;
    }
    ScriptPlayer Load(const char* text) {
        InputScript s = ParseInputScript(text, "s.txt");
        // A fatal ASSERT only works in a function returning void, so a bad script is recorded as a
        // failure here and a player is returned all the same.
        EXPECT_TRUE(s.ok()) << s.error;
        return ScriptPlayer(std::move(s));
    }
    // The member pointer picks which flag to count; a bool adds 0 or 1. A count of 1 for down
    // proves that there was a single press.
    static int Count(const std::vector<Sample>& s, bool Sample::*field) {
        int n = 0;
        for (auto& x : s) n += x.*field;
        return n;
    }
    // Null when the flag is not set in any frame, so callers check first. The result points into
    // the caller's vector and is good only while that vector is unchanged; its neighbours are the
    // frames before and after.
    static const Sample* First(const std::vector<Sample>& s, bool Sample::*field) {
        for (auto& x : s)
            if (x.*field) return &x;
        return nullptr;
    }
};

TEST_F(Player, ATapIsDownThenUpAtItsTime) {
    ScriptPlayer p = Load("0.5 tap 540 900");
    auto s = Play(p, 1.0);
    EXPECT_EQ(Count(s, &Sample::down), 1);
    EXPECT_EQ(Count(s, &Sample::up), 1);
    const Sample* down = First(s, &Sample::down);
    ASSERT_TRUE(down);
    EXPECT_GE(down->time, 0.5 - 1e-9);
    // The press comes in the first frame that starts at or after 0.5 s, so it is less than one
    // frame late. The 1e-9 above absorbs rounding in the clock's running sum.
    EXPECT_LT(down->time, 0.5 + 1.0 / 60);
    EXPECT_EQ(down->pointer, Vec2(540, 900));
    // The next sample is the next frame: a tap is held for one frame.
    EXPECT_TRUE((down + 1)->up);
    EXPECT_TRUE(p.Finished());
}

TEST_F(Player, AHoldLastsItsTime) {
    ScriptPlayer p = Load("1.2 hold 540 900 0.8");
    auto s = Play(p, 3);
    const Sample* down = First(s, &Sample::down);
    const Sample* up = First(s, &Sample::up);
    ASSERT_TRUE(down && up);
    EXPECT_NEAR(up->time - down->time, 0.8, 1.0 / 60 + 1e-9);
    // A hold may run up to a frame long, because its release waits for a frame to start, but it
    // must not be cut short.
    EXPECT_GE(up->time - down->time, 0.8 - 1e-9);
    // Stops before the release frame, where the button need not read as held.
    for (const Sample* x = down; x < up; ++x) EXPECT_TRUE(x->held) << x->time;
    EXPECT_EQ(Count(s, &Sample::down), 1);
}

TEST_F(Player, ASwipeMovesSteadilyFromStartToEnd) {
    ScriptPlayer p = Load("2.0 swipe 300 900 800 600 0.2");
    // Phases are not part of a Sample, so this test steps the frames itself.
    std::vector<Vec2> path;
    std::vector<TouchPhase> phases;
    while (Now() < 3) {
        p.Update(Now(), input);
        Frame();
        if (Input::touchCount()) {
            path.push_back(Input::GetTouch(0).position);
            phases.push_back(Input::GetTouch(0).phase);
        }
    }
    ASSERT_GE(path.size(), 10u);  // 0.2 s is 12 frames
    EXPECT_EQ(path.front(), Vec2(300, 900));
    EXPECT_EQ(path.back(), Vec2(800, 600));
    EXPECT_EQ(phases.front(), TouchPhase::Began);
    EXPECT_EQ(phases.back(), TouchPhase::Ended);
    // The swipe goes 500 right and 300 down, so x must not fall and y must not rise. On the line
    // both have covered the same share: at (550, 750), 250/500 and 150/300 are both 0.5.
    for (size_t i = 1; i < path.size(); ++i) {
        EXPECT_GE(path[i].x, path[i - 1].x) << i;
        EXPECT_LE(path[i].y, path[i - 1].y) << i;
        // On the straight line between the ends.
        EXPECT_NEAR((path[i].x - 300) / 500, (900 - path[i].y) / 300, 1e-4) << i;
    }
    // Between press and release every frame must move the finger; a Stationary frame would mean
    // that the swipe stalled.
    for (size_t i = 1; i + 1 < phases.size(); ++i) EXPECT_EQ(phases[i], TouchPhase::Moved) << i;
}

// Finished gestures hand their buffers to later ones: each later gesture must still
// follow only its own points.
TEST_F(Player, EachGestureInTurnFollowsItsOwnPath) {
    ScriptPlayer p = Load(
        "0.1 swipe 100 100 900 1500 0.2\n"
        "0.5 hold 40 60 0.2\n"
        "0.9 swipe 700 300 200 300 0.1\n"
        "1.2 tap 5 5\n");
    // One gesture as seen from outside: the press point, the release point and the points of the
    // frames between.
    struct Stroke { Vec2 began, ended; std::vector<Vec2> between; };
    std::vector<Stroke> strokes;
    while (Now() < 1.5) {
        p.Update(Now(), input);
        Frame();
        // The gestures do not overlap in time, so touch 0 is always the current one and the frames
        // between gestures have none.
        if (!Input::touchCount()) continue;
        Touch t = Input::GetTouch(0);
        // The end is set to the start until the release replaces it. The branches below use the
        // last stroke, so a Began has to come first.
        if (t.phase == TouchPhase::Began) strokes.push_back({t.position, t.position, {}});
        else if (t.phase == TouchPhase::Ended) strokes.back().ended = t.position;
        else strokes.back().between.push_back(t.position);
    }
    struct Want { Vec2 began, ended; } want[] = {
        {{100, 100}, {900, 1500}}, {{40, 60}, {40, 60}}, {{700, 300}, {200, 300}}, {{5, 5}, {5, 5}}};
    // Checked before the loop, which uses the same index for both lists.
    ASSERT_EQ(strokes.size(), std::size(want));
    for (size_t i = 0; i < strokes.size(); ++i) {
        EXPECT_EQ(strokes[i].began, want[i].began) << "gesture " << i;
        EXPECT_EQ(strokes[i].ended, want[i].ended) << "gesture " << i;
        for (Vec2 q : strokes[i].between) {
            // On the segment from its start to its end, nowhere else.
            Vec2 a = want[i].began, b = want[i].ended;
            // Zero when q is on the line through a and b. For the first swipe, q = (500, 800)
            // gives 800 * 700 - 1400 * 400 = 0.
            float cross = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
            // The value is the distance from the line times the length of the path, so for the
            // first swipe, about 1612 pixels long, a tolerance of 1 is less than a thousandth of a
            // pixel.
            EXPECT_NEAR(cross, 0, 1) << "gesture " << i << " at " << q.x << "," << q.y;
            // The cross product accepts the whole endless line; this keeps q between the ends. For
            // the hold both ends are the same and the cross product is always 0, so this check
            // pins x to 40.
            EXPECT_TRUE(q.x >= std::min(a.x, b.x) && q.x <= std::max(a.x, b.x)) << "gesture " << i;
        }
    }
}

TEST_F(Player, ASwipeOfNoTimeStillPressesAtItsStart) {
    ScriptPlayer p = Load("0 swipe 10 10 90 10 0");
    std::vector<Touch> seen;
    while (Now() < 0.2) {
        p.Update(Now(), input);
        Frame();
        if (Input::touchCount()) seen.push_back(Input::GetTouch(0));
    }
    // With no time to move in, the swipe is two frames: the press at its start, then the release
    // at its end. The start must not be skipped just because the end is already due.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].position, Vec2(10, 10));
    EXPECT_EQ(seen[1].position, Vec2(90, 10));
    EXPECT_EQ(seen[1].phase, TouchPhase::Ended);
}

TEST_F(Player, DownMoveUpDriveOneFinger) {
    ScriptPlayer p = Load("0.1 down 100 100\n0.3 move 200 150\n0.5 up 250 150\n");
    auto s = Play(p, 1);
    EXPECT_EQ(Count(s, &Sample::down), 1);
    const Sample* up = First(s, &Sample::up);
    ASSERT_TRUE(up);
    // An up with a point first takes the finger there, so the release is seen at (250, 150) and
    // not at the last move.
    EXPECT_EQ(up->pointer, Vec2(250, 150));
    EXPECT_NEAR(up->time, 0.5, 1.0 / 60);
    EXPECT_EQ(First(s, &Sample::down)->pointer, Vec2(100, 100));
    EXPECT_TRUE(p.Finished());
}

TEST_F(Player, ATapDuringAHoldIsASecondFinger) {
    ScriptPlayer p = Load("0 hold 10 10 1\n0.5 tap 500 500\n");
    int most = 0;
    while (Now() < 0.7) {
        p.Update(Now(), input);
        Frame();
        most = std::max(most, Input::touchCount());
        if (Input::touchCount() == 2) {
            // The hold has finger 0, so the tap, starting while it is down, gets the next id.
            EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
        }
    }
    EXPECT_EQ(most, 2);
    // The loop ends at 0.7 s, after the tap has lifted and before the hold ends at 1 s. The second
    // finger's release must not let go of the mouse button.
    EXPECT_TRUE(Input::GetMouseButton(0));  // still the hold
}

TEST_F(Player, KeysAndBackArePressedAndReleased) {
    ScriptPlayer p = Load("0.2 key Space\n0.4 back\n");
    int spaceDowns = 0, backs = 0;
    bool spaceUp = false;
    while (Now() < 1) {
        p.Update(Now(), input);
        Frame();
        // Summed over all frames, so a key reported as newly pressed in two frames would give 2.
        spaceDowns += Input::GetKeyDown(Key::Space);
        // The release shows in a single frame, so the flag has to be kept once it is seen.
        spaceUp |= Input::GetKeyUp(Key::Space);
        backs += Input::BackPressed();
    }
    EXPECT_EQ(spaceDowns, 1);
    EXPECT_TRUE(spaceUp);
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_EQ(backs, 1);
}

TEST_F(Player, ClicksAndScreenshotsGoToTheAppAtTheirTime) {
    // The click is written second but is due first. The file name keeps its inner blank.
    ScriptPlayer p = Load("0.5 screenshot a b.png\n0.25 click PlayGame\n");
    std::vector<std::string> calls;
    // Now() still gives the start of the frame here, because callbacks run inside Update, before
    // Frame moves the clock on.
    p.onClick = [&](const std::string& name) { calls.push_back(fmt::format("click {} at {:.2f}", name, Now())); };
    p.onScreenshot = [&](const std::string& f) { calls.push_back(fmt::format("shot {} at {:.2f}", f, Now())); };
    Play(p, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"click PlayGame at 0.25", "shot a b.png at 0.50"}));
}

TEST_F(Player, WithoutCallbacksClicksAndScreenshotsAreLoggedAndSkipped) {
    ScriptPlayer p = Load("0 click PlayGame\n0 screenshot x.png\n");
    Play(p, 0.1);
    // The message starts with the script's name and line, so a skipped event can be found in the
    // text.
    EXPECT_TRUE(Log::Contains("s.txt:1: click PlayGame: nothing to click with in this run"));
    EXPECT_TRUE(Log::Contains("s.txt:2: screenshot x.png: needs a renderer; skipped"));
    // Skipped events count as played; otherwise a script with clicks would never finish in a run
    // without callbacks.
    EXPECT_TRUE(p.Finished());
}

TEST_F(Player, EndTimeCountsTheLastRelease) {
    // The releases fall just after 0.5, at 1 + 2 = 3.0 and at 2 + 0.5 = 2.5. The latest one
    // counts, which here is not that of the last line.
    EXPECT_DOUBLE_EQ(Load("0.5 tap 1 1\n1 hold 1 1 2\n2 swipe 0 0 1 1 0.5\n").EndTime(), 3.0);
}

}  // namespace
}  // namespace engine::test
