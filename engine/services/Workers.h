#pragma once
// Background threads of the services (page fetches, connectivity probes). Each job
// gets a stop flag it must poll. A job's thread starts at the next frame start, not in
// the frame that asked: a scene asks for its pages as it loads, and a thread started
// then (its stack mapped, the HTTP library opened on first use) would contend with the
// scene's first frame for the process's memory map. Finished threads are joined at a
// frame start too, and the destructor raises every flag and joins every thread, so no
// thread outlives the services.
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

    // Runs job on a new thread from the next frame start; job polls the flag (also
    // returned, to cancel it). A job cancelled before it starts never runs.
    StopFlag Start(std::function<void(const std::atomic<bool>& stop)> job) {
        auto entry = std::make_unique<Entry>();
        entry->stop = std::make_shared<std::atomic<bool>>(false);
        entry->job = std::move(job);
        entries_.push_back(std::move(entry));
        return entries_.back()->stop;
    }

    // Joins the threads that have finished and starts the jobs asked for since the
    // last call (main thread, once per frame).
    void BeginFrame() {
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
            if (e->job && e->stop->load()) return true;  // cancelled before it started
            if (!e->done.load()) return false;
            e->thread.join();
            return true;
        });
        for (auto& entry : entries_) {
            if (!entry->job) continue;
            Entry* e = entry.get();
            e->thread = std::thread([e, job = std::move(e->job)] {
                job(*e->stop);
                e->done.store(true);
            });
            e->job = nullptr;
        }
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
        std::function<void(const std::atomic<bool>& stop)> job;  // until its thread starts
        std::thread thread;
        StopFlag stop;
        std::atomic<bool> done{false};
    };
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace engine
