/*
 * Runs the monkey on a headless runtime with a virtual clock and checks what a game would read
 * from Input. Play is the shared driver: each turn of its loop lets the monkey push input for the
 * current run time, steps one frame and writes that frame's touches down as text, so that runs can
 * be compared by seed. The screen size has to be set after the Runtime is built and before the
 * first monkey update.
 */
#include "engine/input/Monkey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace engine::test {
namespace {

// What the game would see, frame by frame, from a monkey run of some seconds.
struct MonkeyRun {
    std::vector<std::string> frames;
    std::vector<Vec2> positions;
    Monkey::Counts counts;
    bool logged = false;
};

MonkeyRun Play(uint64_t seed, double seconds, glm::ivec2 screen = {1080, 1920}) {
    Log::SetEcho(false);
    Log::Clear();
    MonkeyRun run;
    {
        Runtime rt;  // a new runtime starts on the headless screen size
        Screen::SetSize(screen.x, screen.y);
        auto& input = static_cast<InputSystem&>(rt.AddSystem(std::make_unique<InputSystem>()));
        Monkey monkey(seed);
        // Read before the first update: the seed must be in the log as soon as the monkey is
        // built, so even a very short run reports it.
        run.logged = Log::Contains(fmt::format("monkey: seed {}", seed));
        while (rt.clock.realTime < seconds) {
            monkey.Update(rt.clock.realTime, input);
            rt.StepFrame();
            std::string f = Input::BackPressed() ? "back " : "";
            for (int i = 0; i < Input::touchCount(); ++i) {
                Touch t = Input::GetTouch(i);
                // Finger id, phase and position all go into the text, so a change in any one of
                // them makes two runs differ.
                f += fmt::format("{}:{}@{},{} ", t.fingerId, int(t.phase), t.position.x, t.position.y);
                run.positions.push_back(t.position);
            }
            run.frames.push_back(f);
        }
        run.counts = monkey.counts();
    }
    Log::SetEcho(true);
    return run;
}

TEST(Monkey, IsTheSameForTheSameSeedAndDiffersForAnother) {
    MonkeyRun a = Play(7, 30), b = Play(7, 30), c = Play(8, 30);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_NE(a.frames, c.frames);
    // Two runs without gestures would also compare equal; this shows the seed produced real input.
    EXPECT_GT(a.counts.total(), 20);
}

TEST(Monkey, ReportsItsSeed) {
    EXPECT_TRUE(Play(123456789, 0.1).logged);
}

TEST(Monkey, StaysOnTheScreen) {
    struct Case {
        int width, height;
    } cases[] = {{1080, 1920}, {300, 500}, {1, 1}};
    for (auto [w, h] : cases) {
        MonkeyRun r = Play(99, 60, {w, h});
        ASSERT_FALSE(r.positions.empty());
        for (Vec2 p : r.positions) {
            // Both edges count as on the screen, so on the 1x1 screen a coordinate may be 0 or 1.
            ASSERT_TRUE(p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h) << w << "x" << h << ": " << p.x << "," << p.y;
        }
    }
}

TEST(Monkey, PlaysEveryGestureWithBackKeysRare) {
    MonkeyRun r = Play(2024, 600);
    const Monkey::Counts& n = r.counts;
    EXPECT_GT(n.taps, 0);
    EXPECT_GT(n.holds, 0);
    EXPECT_GT(n.drags, 0);
    EXPECT_GT(n.swipes, 0);
    EXPECT_GT(n.backs, 0);
    // Under 5 percent in whole numbers: of 200 gestures, 9 backs give 900 < 1000 and pass, 10 give
    // 1000 and fail.
    EXPECT_LT(n.backs * 100, n.total() * 5) << n.backs << " of " << n.total();
    EXPECT_GT(n.taps, n.backs * 5);
}

TEST(Monkey, ReleaseLiftsWhatItHolds) {
    Log::SetEcho(false);
    Runtime rt;
    auto& input = static_cast<InputSystem&>(rt.AddSystem(std::make_unique<InputSystem>()));
    Monkey monkey(5);
    // MonkeyRun until it holds a finger, then let go.
    for (int i = 0; i < 6000 && !(Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Stationary); ++i) {
        monkey.Update(rt.clock.realTime, input);
        rt.StepFrame();
    }
    ASSERT_GT(Input::touchCount(), 0);
    monkey.Release(input);
    // The lifted touch stays in the list for the frame that reports its end, so the count reaches
    // 0 only some frames later.
    rt.RunFrames(3);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    Log::SetEcho(true);
}

}  // namespace
}  // namespace engine::test
