#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// Something a routine can `co_await`; see the functions below. Every wait lasts at least until the next frame,
/// except `nextStep`.
struct Wait {
    enum class Kind { Time, RealTime, Condition, Step };

    Kind kind = Kind::Time;
    double seconds = 0;
    std::shared_ptr<std::function<bool()>> condition;
};

inline Wait nextFrame() {
    return {Wait::Kind::RealTime};
}
/// Scaled time: stands still while the game is paused.
inline Wait seconds(double duration) {
    return {Wait::Kind::Time, duration};
}
inline Wait realSeconds(double duration) {
    return {Wait::Kind::RealTime, duration};
}
/// Asks once a frame.
inline Wait until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::make_shared<std::function<bool()>>(std::move(condition))};
}
/// Resumes after the next physics step's contact events.
inline Wait nextStep() {
    return {Wait::Kind::Step};
}

/// A member function that can wait: `Component::start` runs it, and it may `co_await` a `Wait` or another routine.
/// Take its parameters by value, since references would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_)
            frame_.destroy();
    }

    /// Runs to the next wait and returns it, or null at the end. Rethrows what the routine threw.
    const Wait* resume();

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

struct Routine::promise_type {
    Wait wait;
    Routine inner; ///< The routine being awaited, if any.
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(const Wait& next) {
        wait = next;
        return {};
    }
    std::suspend_always await_transform(Routine&& routine) {
        inner = std::move(routine);
        return {};
    }
};

/// Names a delayed call or a running routine. `TaskId{}` names nothing.
enum class TaskId : std::uint64_t {};

} // namespace engine
