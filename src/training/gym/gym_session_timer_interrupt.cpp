/*
 * Counts down a workout and its sessions on objects that survive scene changes, and keeps the
 * outcome in static slots. Starting a timer gives it a fresh state that it shares with its slot;
 * the update counts that state down, marks the end in it and destroys the object. Screens poll for
 * the end through the slot, and clearing a slot drops both timer and state.
 */
#include "training/gym/gym_session_timer_interrupt.h"

#include "core/log/manager_script.h"
#include "engine/scene/object.h"
#include "engine/services/time.h"

#include <fmt/format.h>

namespace training {

using core::ManagerScript;

namespace {

// The enumerators serve as array positions, so a further one needs a larger slot array.
std::size_t indexOf(GymTimerSlot slot) {
    return static_cast<std::size_t>(slot);
}

const GymSessionTimerInterrupt::Slot* slotOf(GymTimerSlot slot) {
    const auto& slots = GymSessionTimerInterrupt::currentTimerInstance;
    return slots ? &(*slots)[indexOf(slot)] : nullptr;
}

} // namespace

void GymSessionTimerInterrupt::setInstance(GymTimerSlot slot, GymSessionTimerInterrupt& timer) {
    // The slot shares the timer's state and does not copy it, so later changes by the timer show
    // in the slot.
    if (!currentTimerInstance)
        currentTimerInstance.emplace();
    (*currentTimerInstance)[indexOf(slot)] = {engine::Handle(&timer), timer.state_};
}

engine::Handle<GymSessionTimerInterrupt> GymSessionTimerInterrupt::getInstance(GymTimerSlot slot) {
    const Slot* kept = slotOf(slot);
    return kept ? kept->timer : engine::Handle<GymSessionTimerInterrupt>();
}

bool GymSessionTimerInterrupt::isSlotDone(GymTimerSlot slot) {
    const Slot* kept = slotOf(slot);
    return kept && kept->state && kept->state->timerDone;
}

bool GymSessionTimerInterrupt::takeEnd(GymTimerSlot slot) {
    const Slot* kept = slotOf(slot);
    // False if no timer was ever started, the slot is empty, the timer has not ended or its end
    // was already taken.
    if (!kept || !kept->state || !kept->state->timerDone || kept->state->endSeen)
        return false;
    kept->state->endSeen = true;
    return true;
}

void GymSessionTimerInterrupt::clear(GymTimerSlot slot) {
    if (!currentTimerInstance)
        return;
    Slot& kept = (*currentTimerInstance)[indexOf(slot)];
    if (kept.timer)
        kept.timer->object().destroy();
    // Dropping the state too discards an end that nobody has taken yet, so it cannot stop the next
    // session.
    kept = {};
}

void GymSessionTimerInterrupt::clearAll() {
    clear(gymGameTimerType::endingGame);
    clear(gymGameTimerType::middleGame);
}

std::string GymSessionTimerInterrupt::printString() {
    if (!currentTimerInstance)
        return "[]";
    std::string text;
    for (const Slot& slot : *currentTimerInstance) {
        // An empty slot gives "none", a live timer "12.3s", or "12.3s off" while paused; without
        // its object it is "done" if it ran out, else "gone".
        const std::string entry = !slot.state ? "none"
                                  : slot.timer
                                      ? fmt::format("{:.1f}s{}", slot.state->timer, slot.state->timerOn ? "" : " off")
                                      : std::string(slot.state->timerDone ? "done" : "gone");
        text += (text.empty() ? "[" : ", ") + entry;
    }
    return text + "]";
}

void GymSessionTimerInterrupt::startTimer(float seconds, GymTimerSlot slot) {
    ManagerScript::logcat("start timer. seconds: {}", seconds);
    // A new state, so a restart carries over neither an old end nor its seen mark.
    state_ = std::make_shared<State>();
    state_->timer = seconds;
    state_->timerOn = true;
    // Has to follow the new state, since the slot takes its pointer from the timer here.
    setInstance(slot, *this);
    object().keepAcrossScenes();
}

std::string GymSessionTimerInterrupt::getMyName() const {
    // A timer outside the workout's slot counts as "middleGame", even before it has been started.
    return getInstance(gymGameTimerType::endingGame).get() == this ? "endingGame" : "middleGame";
}

void GymSessionTimerInterrupt::onUpdate() {
    if (!state_->timerOn)
        return;
    state_->timer -= engine::time().delta();
    if (state_->timer > 0)
        return;
    state_->timerOn = false;
    // Marked before the object goes; the slot still holds the state afterwards.
    state_->timerDone = true;
    ManagerScript::logcat("destroying timer");
    object().destroy();
}

} // namespace training
