#pragma once
// Background threads of the services (page fetches, connectivity probes). Each job
// gets a stop flag it must poll; finished threads are joined at the next frame start,
// and the destructor raises every flag and joins every thread, so no thread outlives
// the services.
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

class Workers {
public:
    // Set when the job should give up: its owner cancelled it or the services stop.
    using StopFlag = std::shared_ptr<std::atomic<bool>>;

    Workers() = default;
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers() { StopAll(); }

    // Runs job on a new thread; job polls the flag (also returned, to cancel it).
    StopFlag Start(std::function<void(const std::atomic<bool>& stop)> job) {
        auto entry = std::make_unique<Entry>();
        entry->stop = std::make_shared<std::atomic<bool>>(false);
        Entry* e = entry.get();
        e->thread = std::thread([e, job = std::move(job)] {
            job(*e->stop);
            e->done.store(true);
        });
        entries_.push_back(std::move(entry));
        return e->stop;
    }

    // Joins the threads that have finished (main thread, once per frame).
    void Reap() {
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
            if (!e->done.load()) return false;
            e->thread.join();
            return true;
        });
    }

    // Asks every job to stop and waits for all of them.
    void StopAll() {
        for (auto& e : entries_) e->stop->store(true);
        for (auto& e : entries_)
            if (e->thread.joinable()) e->thread.join();
        entries_.clear();
    }

    size_t Running() const { return entries_.size(); }

private:
    struct Entry {
        std::thread thread;
        StopFlag stop;
        std::atomic<bool> done{false};
    };
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace engine
