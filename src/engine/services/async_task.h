#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Work that finishes later, perhaps on another thread. Copies share one outcome; any thread may look at it.
class AsyncTask {
public:
    enum class Status { Running, Completed, Faulted, Cancelled };

    /// One that is running until somebody finishes it.
    AsyncTask();
    /// One that has faulted already.
    static AsyncTask failed(std::string error);

    Status status() const;
    bool finished() const { return status() != Status::Running; }
    bool completed() const { return status() == Status::Completed; }
    bool faulted() const { return status() == Status::Faulted; }
    bool cancelled() const { return status() == Status::Cancelled; }
    /// Why it faulted; empty otherwise.
    std::string error() const;

    /// Runs the continuation on the thread that finishes the task, or at once if that is over.
    /// For the main thread, see `Cloud::whenFinished`.
    void then(std::function<void()> continuation) const;

    /// For whoever does the work. Only the first outcome counts.
    void complete() const { finish(Status::Completed, {}); }
    void fault(std::string error) const { finish(Status::Faulted, std::move(error)); }
    void cancel() const { finish(Status::Cancelled, {}); }

protected:
    void finish(Status status, std::any outcome) const;
    /// Throws `std::logic_error` unless it has completed.
    const std::any& outcome() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

/// A task that completes with a value.
template <class T>
class AsyncResult : public AsyncTask {
public:
    /// One that has completed already.
    static AsyncResult of(T value) {
        AsyncResult task;
        task.complete(std::move(value));
        return task;
    }

    /// Throws `std::logic_error` unless it has completed. Lasts as long as any copy of the task.
    const T& result() const { return std::any_cast<const T&>(outcome()); }
    void complete(T value) const { finish(Status::Completed, std::move(value)); }
};

} // namespace engine
