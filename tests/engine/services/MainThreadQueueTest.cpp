// Work handed from worker threads to the main thread.
#include "engine/services/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {
using engine::MainThreadQueue;

TEST(MainThreadQueue, RunsTasksOnlyWhenDrainedInPostingOrderPerThread) {
    MainThreadQueue queue;
    const auto mainThread = std::this_thread::get_id();
    // One list per posting thread, because order is kept within a thread and not between the two.
    // The tasks fill the lists during Drain, on a single thread, so they need no lock.
    std::vector<int> ran[2];
    bool offMainThread = false;
    std::vector<std::thread> posters;
    for (int t = 0; t < 2; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i)
                queue.Post([&, t, i] {
                    offMainThread |= std::this_thread::get_id() != mainThread;
                    ran[t].push_back(i);
                });
        });
    for (auto& p : posters) p.join();
    EXPECT_TRUE(ran[0].empty() && ran[1].empty()) << "nothing runs before the drain";
    EXPECT_EQ(queue.Pending(), 1000u);
    EXPECT_EQ(queue.Drain(), 1000u);
    EXPECT_FALSE(offMainThread);
    for (auto& r : ran) {
        ASSERT_EQ(r.size(), 500u);
        for (int i = 0; i < 500; ++i) EXPECT_EQ(r[size_t(i)], i);
    }
}

TEST(MainThreadQueue, ATaskPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    int runs = 0;
    // The task posts itself again on each run. A drain that also took tasks posted meanwhile would
    // never return; taking only those already waiting gives 1 each time.
    std::function<void()> again = [&] {
        ++runs;
        queue.Post(again);
    };
    queue.Post(again);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 2);
}
}  // namespace
