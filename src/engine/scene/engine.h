#pragma once

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/services/service.h"
#include "engine/services/time.h"

namespace engine {

/// One run of the app. There is one at a time, and functions such as `time()` and `service<T>()` refer to it.
/// Whoever owns it provides the services, adds the scenes, and calls `runFrame` and draws until `quitRequested`.
class Engine {
public:
    Engine();
    /// Runs the destruction steps of everything left.
    ~Engine();

    static Engine& current() { return *current_; }

    void runFrame(double realSeconds = 1.0 / Time::framesPerSecond);

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    Services services;
    Time time;
    Scheduler scheduler{time, lifecycle};
    Lifecycle lifecycle{scheduler};
    Scenes scenes{lifecycle};

private:
    void runPhysicsSteps();
    void notifyServices(void (Service::*hook)());

    static inline Engine* current_ = nullptr;
    bool quitRequested_ = false;
};

} // namespace engine
