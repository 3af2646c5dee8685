/*
 * Ties the parts of the engine together and fixes the order of a frame: time, waiting starts,
 * physics steps, updates, scheduled work, and later destruction, scene change and layout. Services
 * are told between stages through `notifyServices`, and the free functions reach the one running
 * engine through `Engine::current()`.
 */
#include "engine/scene/engine.h"

#include "engine/scene/quit.h"

#include <stdexcept>

namespace engine {

Engine::Engine() {
    if (current_)
        throw std::logic_error("only one engine can run at a time");
    current_ = this;
    scenes.unloaded.add([this] { notifyServices(&Service::onSceneLeft); });
}

Engine::~Engine() {
    // Objects go before the services, so that their last steps can still use them, and `current_`
    // is cleared last because components reach the engine through it.
    lifecycle.destroyChildrenOf(scenes.active().root());
    lifecycle.destroyChildrenOf(scenes.kept().root());
    notifyServices(&Service::onSceneLeft);
    services.clear();
    current_ = nullptr;
}

void Engine::runFrame(double realSeconds) {
    time.advance(realSeconds);
    notifyServices(&Service::onFrameBegin);
    lifecycle.startPending();
    runPhysicsSteps();
    lifecycle.run(Phase::Update);
    scheduler.runDue();
    lifecycle.run(Phase::Animate);
    notifyServices(&Service::onAnimated);
    lifecycle.run(Phase::LateUpdate);
    lifecycle.run(Phase::Gui);
    lifecycle.destroyDoomed(time.now());
    scenes.applyRequest();
    lifecycle.run(Phase::Layout);
    notifyServices(&Service::onFrameEnd);
}

void Engine::runPhysicsSteps() {
    while (time.takeStep()) {
        lifecycle.run(Phase::Step);
        notifyServices(&Service::onPhysicsStep);
        scheduler.runAfterStep();
        notifyServices(&Service::onStepEnd);
    }
}

void Engine::notifyServices(void (Service::*hook)()) {
    // The size is read anew in each round, so a service that a hook appends is reached too.
    for (std::size_t i = 0; i < services.size(); ++i)
        lifecycle.guarded(nullptr, [&] { (services.at(i).*hook)(); });
}

Time& time() {
    return Engine::current().time;
}

Scenes& scenes() {
    return Engine::current().scenes;
}

Services& services() {
    return Engine::current().services;
}

void quit() {
    Engine::current().requestQuit();
}

} // namespace engine
