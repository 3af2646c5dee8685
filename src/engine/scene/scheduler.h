#pragma once

#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace engine {

class Lifecycle;
class Time;

/// The delayed calls and routines of all components, run in the order they were started.
class Scheduler {
public:
    Scheduler(const Time& time, Lifecycle& lifecycle) : time_(time), lifecycle_(lifecycle) {}

    /// A `period` of 0 means once.
    TaskId call(Component& owner, float delay, float period, Action action);
    TaskId start(Component& owner, Routine routine);

    bool isPending(TaskId id) const;
    void cancel(TaskId id);
    void cancelCalls(const Component& owner);
    void cancelRoutines(const Component& owner);
    void cancelRoutinesOfInactive();
    /// Frees the tasks of these owners at once. Not to be called from inside a task.
    void drop(bool (*isLeaving)(const Component& owner));

    void runDue();
    void runAfterStep();

private:
    struct Task {
        TaskId id;
        Handle<Component> owner;
        Action action; ///< Empty for a routine.
        Routine routine;
        Wait wait;
        double due = 0;
        double period = 0;
        std::uint64_t earliestFrame = 0;
        bool over = false;
    };

    Task& add(Component& owner);
    bool isDue(const Task& task) const;
    void fire(Task& task);
    void resume(Task& task);

    const Time& time_;
    Lifecycle& lifecycle_;
    std::vector<std::unique_ptr<Task>> tasks_;
    std::uint64_t lastId_ = 0;
};

} // namespace engine
