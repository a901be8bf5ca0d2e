#pragma once
// Background jobs of the services (page fetches, connectivity probes), run by a pool of
// threads kept for the services' lifetime. Each job gets a stop flag it must poll.
//
// A job is handed to the pool at the next frame start, not in the frame that asked: a
// scene asks for its pages as it loads, and its first frame should not share the CPU
// with a thread being woken or started. The main thread never waits for a worker: it
// starts only the pool's first thread and hands jobs over only when the pool's lock is
// free (else at the next frame start). Workers start the later threads themselves,
// keeping one idle for the next job, because starting a thread can wait a whole
// library load: glibc takes the dynamic loader's lock to set up a new thread's
// thread-local storage, and a worker opening the HTTP library holds that lock for
// the whole load. The destructor raises every flag and joins every thread, so no
// thread outlives the services.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Workers {
public:
    // Set when the job should give up: its owner cancelled it or the services stop.
    using StopFlag = std::shared_ptr<std::atomic<bool>>;
    using Job = std::function<void(const std::atomic<bool>& stop)>;

    Workers() = default;
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers() { StopAll(); }

    // Runs job on a worker thread from the next frame start (main thread); job polls the
    // flag (also returned, to cancel it). A job cancelled before it starts never runs.
    StopFlag Start(Job job);

    // Forgets the jobs that have finished and hands the pool those asked for since the
    // last call (main thread, once per frame).
    void BeginFrame();

    // Asks every job to stop, drops those not started and joins every thread.
    void StopAll();

    // Jobs asked for and not yet seen finished by BeginFrame.
    size_t Running() const { return asked_.size() + handedOver_.size(); }

private:
    struct Task {
        Job job;  // released on the worker once run
        StopFlag stop;
        std::atomic<bool> done{false};  // the worker's last touch of the task
    };
    // Adds a thread to the pool (under the lock).
    void StartThread();
    // A pool thread: takes jobs until the pool stops.
    void Serve();

    // Main thread only. Tasks are owned here until done; the queue points into them.
    std::vector<std::unique_ptr<Task>> asked_;       // not yet handed to the pool
    std::vector<std::unique_ptr<Task>> handedOver_;  // queued or running

    std::mutex mutex_;  // guards everything below
    std::condition_variable wake_;
    std::deque<Task*> queue_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;  // threads not running a job
    bool stopping_ = false;
};

}  // namespace engine
