/*
 * Steps a state machine once per `onAnimate`: first a transition, otherwise the passing of time,
 * and last the entry into a newly selected state. `select` only records the state and sets
 * `entering_`; `enter` shows the pose and runs the hook. Hooks and events may therefore call
 * `play` while a step is under way.
 */
#include "engine/animation/animator.h"

#include "engine/services/log.h"
#include "engine/services/time.h"

namespace engine {

Animator& Animator::addState(AnimationState state) {
    // Events with equal times keep the order in which they were given.
    std::ranges::stable_sort(state.events, {}, &AnimationEvent::seconds);
    states_.push_back(std::move(state));
    return *this;
}

Animator& Animator::onTrigger(std::string trigger, std::string from, std::string to) {
    transitions_.push_back({std::move(trigger), std::move(from), std::move(to)});
    return *this;
}

Animator& Animator::onFlag(std::string flag, bool value, std::string from, std::string to) {
    transitions_.push_back({std::move(flag), std::move(from), std::move(to), value});
    return *this;
}

bool Animator::play(std::string_view name, float normalisedTime) {
    const auto index = indexOf(name);
    if (index)
        select(*index, normalisedTime);
    return index.has_value();
}

void Animator::setFlag(const std::string& name, bool value) {
    if (value)
        flags_.insert(name);
    else
        flags_.erase(name);
}

void Animator::onDisable() {
    // Disabling the component alone leaves the state as it is; only an inactive object starts
    // over.
    if (object().active() || states_.empty())
        return;
    triggers_.clear();
    flags_.clear();
    select(0, 0);
}

void Animator::onAnimate() {
    if (states_.empty())
        return;
    takeTransition();
    if (!entering_)
        advance(speed * (realTime ? time().realDelta() : time().delta()));
    // While `live()` is false the flag stays set, and the entry waits for a later step.
    if (entering_ && live())
        enter();
}

std::optional<std::size_t> Animator::indexOf(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &AnimationState::name);
    return found == states_.end() ? std::nullopt : std::optional<std::size_t>(found - states_.begin());
}

void Animator::select(std::size_t index, float normalisedTime) {
    const AnimationState& state = states_[index];
    const float share = std::isfinite(normalisedTime) ? normalisedTime : 0;
    current_ = index;
    // For a length of 2, a share of 1.25 starts a looping state at 0.5 seconds and any other at
    // its end, 2.
    seconds_ = state.length * (state.loop ? wrap(share, 1) : clamp01(share));
    entering_ = true;
    ended_ = false;
}

void Animator::follow(const std::string& name) {
    if (!play(name))
        log::error(description() + " has no state \"" + name + '"');
}

void Animator::takeTransition() {
    const std::string& playing = states_[current_].name;
    for (const auto& [parameter, from, to, flagValue] : transitions_) {
        if (from != anyState && from != playing)
            continue;
        // A trigger is erased only where `from` fits, so it waits for a suitable state. It may
        // restart the playing state, which a flag may not, or it would do so every frame.
        if (flagValue ? flag(parameter) == *flagValue && to != playing : triggers_.erase(parameter) > 0)
            return follow(to);
    }
}

void Animator::enter() {
    // Cleared before the hook runs, because a hook that calls `play` sets it again for the next
    // step.
    entering_ = false;
    showPose();
    if (const Action& hook = states_[current_].onEnter)
        hook();
}

void Animator::advance(float seconds) {
    const AnimationState& state = states_[current_];
    const float from = seconds_;
    const float to = from + seconds;
    const bool loops = state.loop && state.length > 0;
    // `endedBefore` keeps a finished state from firing its last events or following `next` again.
    const bool endedBefore = std::exchange(ended_, !loops && to >= state.length);
    seconds_ = loops ? wrap(to, state.length) : std::max(0.0f, std::min(to, state.length));
    showPose();
    if (seconds < 0 || endedBefore)
        return;

    fireEvents(from, to, ended_);
    // With a length of 1, a step from 0.9 to 1.15 fires the events from 0.9 to the end, then those
    // before 0.15. A step that lands exactly on 1 needs the extra call, as the first one leaves
    // out its upper end.
    if (loops && to >= state.length) {
        if (to == state.length)
            fireEvents(to, to, true);
        fireEvents(0, seconds_, false);
    }
    // If an event has selected another state, `select` has cleared `ended_`, so `next` does not
    // override that choice.
    if (ended_ && !state.next.empty())
        follow(state.next);
}

void Animator::fireEvents(float from, float to, bool toIncluded) {
    for (const auto& [seconds, action] : states_[current_].events) {
        if (entering_) // An event has changed the state.
            return;
        // The start counts and the end does not, so an event on the border of two steps fires in
        // the later one only.
        if (action && seconds >= from && (seconds < to || (toIncluded && seconds == to)))
            action();
    }
}

void Animator::showPose() {
    if (const PoseFunction& pose = states_[current_].pose)
        pose(object(), normalisedTime());
}

} // namespace engine
