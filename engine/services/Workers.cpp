#include "engine/services/Workers.h"

namespace engine {

Workers::StopFlag Workers::Start(Job job) {
    auto task = std::make_unique<Task>();
    task->job = std::move(job);
    task->stop = std::make_shared<std::atomic<bool>>(false);
    asked_.push_back(std::move(task));
    return asked_.back()->stop;
}

void Workers::BeginFrame() {
    std::erase_if(handedOver_, [](const std::unique_ptr<Task>& t) { return t->done.load(); });
    std::erase_if(asked_, [](const std::unique_ptr<Task>& t) { return t->stop->load(); });  // cancelled before it started
    if (asked_.empty()) return;
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock) return;  // a worker holds it, perhaps while it starts a thread
    if (threads_.empty()) StartThread();
    const size_t handed = asked_.size();
    for (auto& task : asked_) {
        queue_.push_back(task.get());
        handedOver_.push_back(std::move(task));
    }
    asked_.clear();
    lock.unlock();
    for (size_t i = 0; i < handed; ++i) wake_.notify_one();
}

void Workers::StartThread() {
    ++idle_;  // idle from now, so a job taken meanwhile starts no other thread
    threads_.emplace_back([this] { Serve(); });
}

void Workers::Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        Task* task = queue_.front();
        queue_.pop_front();
        // The next job finds a thread waiting, started here and not on the main thread.
        if (--idle_ == 0) StartThread();
        lock.unlock();
        if (!task->stop->load()) task->job(*task->stop);
        task->job = nullptr;
        lock.lock();
        // Idle again before the task reads as done: a job asked for once this one is
        // seen finished finds this thread waiting, and starts no other.
        ++idle_;
        task->done.store(true);
    }
    --idle_;
}

void Workers::StopAll() {
    for (auto& task : asked_) task->stop->store(true);
    for (auto& task : handedOver_) task->stop->store(true);
    std::vector<std::thread> threads;
    {
        // Threads are started only under the lock and never once stopping_ is set, so
        // the list taken here is complete.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();  // jobs not started are dropped
        threads.swap(threads_);
    }
    wake_.notify_all();
    for (auto& thread : threads) thread.join();
    asked_.clear();
    handedOver_.clear();
    std::lock_guard lock(mutex_);
    stopping_ = false;  // the services may start jobs again
}

}  // namespace engine
