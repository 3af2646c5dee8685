/*
 * Runs the delayed calls and routines of components from one list of tasks; a task with an
 * `action` is a call, one without is a routine. `runDue` serves waits for time and conditions,
 * `runAfterStep` those for a physics step. Cancelling only marks a task `over`, since the list may
 * be in the middle of a walk; `drop` erases it later.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/lifecycle.h"
#include "engine/services/time.h"

#include <algorithm>

namespace engine {
namespace {

/// Sixty frames of a sixtieth must count as a whole second, whatever the rounding.
constexpr double timeTolerance = 1e-6;

} // namespace

// Tasks are allocated one by one, so the reference stays good when the list grows.
Scheduler::Task& Scheduler::add(Component& owner) {
    return *tasks_.emplace_back(new Task{.id = TaskId{++lastId_}, .owner = owner});
}

TaskId Scheduler::call(Component& owner, float delay, float period, Action action) {
    Task& task = add(owner);
    task.action = std::move(action);
    task.due = time_.now() + delay;
    task.period = period;
    return task.id;
}

TaskId Scheduler::start(Component& owner, Routine routine) {
    if (!owner.object().active())
        return {};
    Task& task = add(owner);
    task.routine = std::move(routine);
    // Runs up to the first wait before returning, so the task may already be over when the caller
    // gets its id.
    lifecycle_.guarded(&owner, [&] { resume(task); });
    return task.id;
}

bool Scheduler::isPending(TaskId id) const {
    return std::ranges::any_of(tasks_, [id](const auto& task) { return task->id == id && !task->over; });
}

void Scheduler::cancel(TaskId id) {
    for (const auto& task : tasks_)
        task->over |= task->id == id;
}

void Scheduler::cancelCalls(const Component& owner) {
    for (const auto& task : tasks_)
        task->over |= task->action && task->owner.get() == &owner;
}

void Scheduler::cancelRoutines(const Component& owner) {
    for (const auto& task : tasks_)
        task->over |= !task->action && task->owner.get() == &owner;
}

// Delayed calls are left alone and still fire while their owner is inactive.
void Scheduler::cancelRoutinesOfInactive() {
    for (const auto& task : tasks_)
        task->over |= !task->action && task->owner && !task->owner->object().active();
}

void Scheduler::drop(bool (*isLeaving)(const Component&)) {
    std::erase_if(tasks_, [&](const auto& task) { return task->over || !task->owner || isLeaving(*task->owner); });
}

void Scheduler::runDue() {
    // The count is fixed up front, so tasks added during the pass wait for the next one.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        if (task.over || !task.owner)
            continue;
        lifecycle_.guarded(task.owner.get(), [&] {
            // The test is inside `guarded` too, because a condition is app code and may throw.
            if (isDue(task))
                task.action ? fire(task) : resume(task);
        });
    }
    drop([](const Component&) { return false; });
}

void Scheduler::runAfterStep() {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        if (!task.over && task.owner && task.wait.kind == Wait::Kind::Step)
            lifecycle_.guarded(task.owner.get(), [&] { resume(task); });
    }
}

bool Scheduler::isDue(const Task& task) const {
    // Makes even a wait of 0 seconds last until the next frame.
    if (time_.frame() < task.earliestFrame)
        return false;
    switch (task.wait.kind) {
    case Wait::Kind::Time:
        return time_.now() + timeTolerance >= task.due;
    case Wait::Kind::RealTime:
        return time_.realNow() + timeTolerance >= task.due;
    case Wait::Kind::Condition:
        return (*task.wait.condition)();
    case Wait::Kind::Step:
        break;
    }
    return false;
}

void Scheduler::fire(Task& task) {
    // Set before the action runs, so a repeating call that cancels itself stays cancelled.
    task.over = task.period <= 0;
    // Counted from the due time, not from now, so delays do not add up: due at 1.0 with period 0.5
    // and run at 1.02, it is next due at 1.5.
    task.due += task.period;
    task.action();
}

void Scheduler::resume(Task& task) {
    const Wait* wait = nullptr;
    try {
        wait = task.routine.resume();
    } catch (...) {
        // A routine that threw is finished; the exception goes on to `guarded`, which logs it.
        task.over = true;
        throw;
    }
    if (!wait) {
        task.over = true;
        return;
    }
    // Copied, as the original lives in the coroutine's frame and changes with the next wait.
    task.wait = *wait;
    task.due = (wait->kind == Wait::Kind::RealTime ? time_.realNow() : time_.now()) + wait->seconds;
    task.earliestFrame = time_.frame() + 1;
}

} // namespace engine
