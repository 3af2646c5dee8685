/*
 * Runs queued jobs on one worker thread and hands results back through a queue that the main
 * thread empties with `deliver`. One mutex guards both queues and the flags; `changed_` wakes the
 * worker for new work and `awaitWorker` when a job ends.
 */
#include "platform/cloud/cloud_threads.h"

#include "engine/services/log.h"

#include <utility>

namespace platform {
namespace {

void runGuarded(const engine::Action& job) {
    try {
        job();
    } catch (const std::exception& failure) {
        engine::log::error(std::string("Handling a cloud result failed: ") + failure.what());
    }
}

} // namespace

CloudThreads::~CloudThreads() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void CloudThreads::onWorker(engine::Action job) {
    const std::scoped_lock lock(mutex_);
    forWorker_.push_back(std::move(job));
    if (!worker_.joinable())
        worker_ = std::thread(&CloudThreads::work, this);
    changed_.notify_all();
}

void CloudThreads::onMain(engine::Action job) {
    const std::scoped_lock lock(mutex_);
    forMain_.push_back(std::move(job));
}

bool CloudThreads::deliver() {
    std::unique_lock lock(mutex_);
    if (forMain_.empty())
        return false;
    // Taken out whole and run unlocked, so a job may queue more without a deadlock; that waits for
    // the next call.
    auto due = std::exchange(forMain_, {});
    lock.unlock();
    for (const engine::Action& job : due)
        runGuarded(job);
    return true;
}

void CloudThreads::settle() {
    // Delivered jobs may give the worker more to do, so this ends only when a round delivers
    // nothing.
    do
        awaitWorker();
    while (deliver());
}

void CloudThreads::awaitWorker() {
    // A running job has already left the queue, hence `working_`.
    const auto idle = [this] { return forWorker_.empty() && !working_; };
    std::unique_lock lock(mutex_);
    if (idle())
        return;
    awaited_ = true;
    changed_.notify_all();
    changed_.wait(lock, idle);
    awaited_ = false;
}

void CloudThreads::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        // In lockstep, queued jobs stay put until `awaitWorker` sets `awaited_`. Jobs left when
        // stopping are dropped.
        changed_.wait(lock, [this] { return stopping_ || (!forWorker_.empty() && (awaited_ || !lockstep_)); });
        if (stopping_)
            return;
        engine::Action job = std::move(forWorker_.front());
        forWorker_.pop_front();
        working_ = true;
        lock.unlock();
        runGuarded(job);
        // What the job holds goes before the lock is taken again.
        job = nullptr;
        lock.lock();
        working_ = false;
        changed_.notify_all();
    }
}

} // namespace platform
