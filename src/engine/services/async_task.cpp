/*
 * Lets copies of a task share one mutex-guarded state. The first call of `finish` sets status and
 * outcome together and runs the waiting continuations; later calls change nothing. A continuation
 * added after that runs in `then` itself.
 */
#include "engine/services/async_task.h"

#include <mutex>
#include <stdexcept>
#include <vector>

namespace engine {

struct AsyncTask::State {
    std::mutex mutex;
    Status status = Status::Running;
    std::any outcome; ///< The result, or the error's text. Never changes once the task has finished.
    std::vector<std::function<void()>> continuations;
};

AsyncTask::AsyncTask() : state_(std::make_shared<State>()) {}

AsyncTask AsyncTask::failed(std::string error) {
    AsyncTask task;
    task.fault(std::move(error));
    return task;
}

AsyncTask::Status AsyncTask::status() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->status;
}

std::string AsyncTask::error() const {
    // Read without the lock, which is sound because `faulted` has seen the final status under it
    // and the outcome stays fixed from then on.
    return faulted() ? std::any_cast<std::string>(state_->outcome) : std::string();
}

const std::any& AsyncTask::outcome() const {
    if (!completed())
        throw std::logic_error("a task that has not completed has no result");
    return state_->outcome;
}

void AsyncTask::then(std::function<void()> continuation) const {
    std::unique_lock lock(state_->mutex);
    if (state_->status == Status::Running)
        return state_->continuations.push_back(std::move(continuation));
    // The mutex is not recursive, so a continuation that asks this task for its status would
    // deadlock if the lock were still held.
    lock.unlock();
    continuation();
}

void AsyncTask::finish(Status status, std::any outcome) const {
    std::unique_lock lock(state_->mutex);
    if (state_->status != Status::Running)
        return;
    state_->status = status;
    state_->outcome = std::move(outcome);
    // Taken in the same locked section that ends `Running`, so each continuation is run either
    // here or by `then`, never by both.
    const auto continuations = std::move(state_->continuations);
    lock.unlock();
    for (const auto& continuation : continuations)
        continuation();
}

} // namespace engine
