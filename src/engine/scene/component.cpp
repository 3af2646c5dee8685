/*
 * Passes a component's requests on to the current engine: enabling and removal to its lifecycle,
 * delayed calls and routines to its scheduler.
 */
#include "engine/scene/component.h"

#include "engine/scene/engine.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace engine {

void Component::setEnabled(bool enabled) {
    // Before the component is on an object there is no state to refresh, so the flag is simply
    // kept.
    enabled_ = enabled;
    if (object_)
        Engine::current().lifecycle.refresh(*this);
}

void Component::remove() {
    Engine::current().lifecycle.doom(*this);
}

std::string Component::description() const {
    // `typeid` on `*this` names the derived class. `__cxa_demangle` returns memory from `malloc`,
    // hence `std::free`, or null when it fails, and then the raw name is used.
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return std::string(name ? name.get() : mangled) + " on \"" + object_->name + '"';
}

TaskId Component::after(float seconds, Action action) {
    // A period of 0 marks a call that runs once.
    return Engine::current().scheduler.call(*this, seconds, 0, std::move(action));
}

TaskId Component::every(float first, float period, Action action) {
    return Engine::current().scheduler.call(*this, first, period, std::move(action));
}

TaskId Component::start(Routine routine) {
    return Engine::current().scheduler.start(*this, std::move(routine));
}

void Component::cancel(TaskId task) {
    Engine::current().scheduler.cancel(task);
}

void Component::cancelCalls() {
    Engine::current().scheduler.cancelCalls(*this);
}

void Component::cancelRoutines() {
    Engine::current().scheduler.cancelRoutines(*this);
}

bool Component::isPending(TaskId task) const {
    return Engine::current().scheduler.isPending(task);
}

} // namespace engine
