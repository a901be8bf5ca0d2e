// The services' background jobs: handed to the pool at a frame start, never in the
// frame that asked for them, run side by side on threads the pool keeps.
#include "engine/services/Workers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

namespace {
using engine::Workers;

// Waits (a generous time at most) until done() holds.
template <class Done>
bool WaitFor(Done done) {
    for (int i = 0; i < 2000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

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
    std::atomic<bool> started{false};
    std::atomic<bool> sawStop{false};
    std::atomic<bool> queuedRan{false};
    {
        Workers workers;
        workers.Start([&](const std::atomic<bool>& stop) {
            started = true;
            while (!stop.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sawStop = true;
        });
        workers.BeginFrame();
        ASSERT_TRUE(WaitFor([&] { return started.load(); }));
        workers.Start([&](const std::atomic<bool>&) { queuedRan = true; });
    }  // the destructor stops everything
    EXPECT_TRUE(sawStop.load());
    EXPECT_FALSE(queuedRan.load()) << "a job that had not started is dropped";
}

TEST(Workers, AJobDoesNotWaitBehindARunningOne) {
    Workers workers;
    std::atomic<bool> secondRan{false};
    workers.Start([&](const std::atomic<bool>& stop) {
        while (!secondRan.load() && !stop.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    workers.BeginFrame();
    workers.Start([&](const std::atomic<bool>&) { secondRan = true; });
    ASSERT_TRUE(RunUntilIdle(workers)) << "the second job ran while the first was still running";
    EXPECT_TRUE(secondRan.load());
}

// One job after another reuses the pool's threads: the main thread's frames never pay
// for a thread start (or a thread's end) once the pool is up.
TEST(Workers, JobsOneAfterAnotherReuseTheSameThreads) {
    Workers workers;
    std::mutex mutex;
    std::set<pid_t> threads;  // kernel thread ids: unlike std::thread ids, never reused at once
    for (int i = 0; i < 20; ++i) {
        workers.Start([&](const std::atomic<bool>&) {
            std::lock_guard lock(mutex);
            threads.insert(gettid());
        });
        ASSERT_TRUE(RunUntilIdle(workers));
    }
    EXPECT_LE(threads.size(), 2u) << "the thread that ran a job and the one kept idle";
}

TEST(Workers, JobsRunAgainAfterStoppingAll) {
    Workers workers;
    std::atomic<int> runs{0};
    for (int round = 0; round < 2; ++round) {
        workers.Start([&](const std::atomic<bool>&) { ++runs; });
        ASSERT_TRUE(RunUntilIdle(workers));
        workers.StopAll();
        EXPECT_EQ(workers.Running(), 0u);
    }
    EXPECT_EQ(runs.load(), 2);
}

}  // namespace
