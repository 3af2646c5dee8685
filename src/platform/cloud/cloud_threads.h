#pragma once

#include "engine/base/signal.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {

/// The cloud's one thread, and the way back to the main one. Each runs its jobs in order; one that throws is logged.
/// The thread starts with its first job.
class CloudThreads {
public:
    /// In lockstep the two threads take turns: the cloud's works only inside `settle`, while the main one waits.
    explicit CloudThreads(bool lockstep) : lockstep_(lockstep) {}
    ~CloudThreads();

    /// From either thread.
    void onWorker(engine::Action job);
    void onMain(engine::Action job);

    /// The rest is for the main thread. Runs what waits for it; returns whether anything did.
    bool deliver();
    /// Returns once neither thread has anything left to do.
    void settle();

private:
    void work();
    void awaitWorker();

    const bool lockstep_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<engine::Action> forWorker_, forMain_;
    bool working_ = false;
    bool awaited_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace platform
