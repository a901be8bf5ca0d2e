// The services' background jobs: started at a frame start, never in the frame that
// asked for them, and joined once finished.
#include "engine/services/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {
using engine::Workers;

// Frame starts until the workers have joined every job (or a generous time passes).
bool RunUntilIdle(Workers& workers) {
    for (int i = 0; i < 2000 && workers.Running() > 0; ++i) {
        workers.BeginFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return workers.Running() == 0;
}

TEST(Workers, AJobStartsAtTheNextFrameStartOffTheMainThread) {
    Workers workers;
    std::atomic<int> runs{0};
    std::atomic<bool> offMainThread{false};
    const auto mainThread = std::this_thread::get_id();
    workers.Start([&](const std::atomic<bool>&) {
        offMainThread = std::this_thread::get_id() != mainThread;
        ++runs;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(runs.load(), 0) << "nothing starts in the frame that asked";
    EXPECT_EQ(workers.Running(), 1u);
    ASSERT_TRUE(RunUntilIdle(workers));
    EXPECT_EQ(runs.load(), 1);
    EXPECT_TRUE(offMainThread.load());
}

TEST(Workers, AJobCancelledBeforeItStartsNeverRuns) {
    Workers workers;
    std::atomic<int> runs{0};
    Workers::StopFlag cancelled = workers.Start([&](const std::atomic<bool>&) { ++runs; });
    workers.Start([&](const std::atomic<bool>&) { runs += 10; });
    cancelled->store(true);
    ASSERT_TRUE(RunUntilIdle(workers));
    EXPECT_EQ(runs.load(), 10) << "only the job still wanted ran";
}

TEST(Workers, StoppingAllRaisesTheFlagsOfRunningJobsAndWaitsForThem) {
    std::atomic<bool> sawStop{false};
    std::atomic<bool> queuedRan{false};
    {
        Workers workers;
        workers.Start([&](const std::atomic<bool>& stop) {
            while (!stop.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sawStop = true;
        });
        workers.BeginFrame();  // the first job is running
        workers.Start([&](const std::atomic<bool>&) { queuedRan = true; });
    }  // the destructor stops everything
    EXPECT_TRUE(sawStop.load());
    EXPECT_FALSE(queuedRan.load()) << "a job that had not started is dropped";
}

}  // namespace
