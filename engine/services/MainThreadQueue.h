#pragma once
// Work handed to the main thread: workers (and the services themselves) post tasks
// from any thread; the services system runs them at the start of the next frame, in
// the order they were posted. A task posted while the queue is being drained waits
// for the next frame, so a task that posts again cannot keep a frame from ending.
#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    // Any thread. The task runs on the main thread at the next frame start.
    void Post(std::function<void()> task) {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }

    // Main thread: runs every task posted before this call; returns how many ran.
    size_t Drain() {
        {
            std::lock_guard lock(mutex_);
            running_.swap(tasks_);
        }
        // Tasks run without the lock held, so they may post.
        size_t n = running_.size();
        for (auto& task : running_)
            if (task) task();
        running_.clear();  // keeps its capacity: an idle frame allocates nothing
        return n;
    }

    size_t Pending() const {
        std::lock_guard lock(mutex_);
        return tasks_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    std::vector<std::function<void()>> running_;  // main thread only
};

}  // namespace engine
