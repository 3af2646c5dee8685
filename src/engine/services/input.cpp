/*
 * Turns the events queued by `post` into the key and pointer state of one frame. `onFrameBegin`
 * clears the previous frame's edges, takes the queue and applies it in order, and only then moves
 * the key axes, which depend on the keys now held.
 */
#include "engine/services/input.h"

#include "engine/services/time.h"

#include <utility>

namespace engine {
namespace {

/// An axis reaches its end in two thirds of a second, so that a tap gives a partial tilt, and comes back faster.
constexpr float axisRise = 1.5f;
constexpr float axisReturn = 4;
constexpr float mouseAxisPerPoint = 0.1f;

} // namespace

void Input::releaseKeys() {
    for (std::size_t key = 0; key < keyCount; ++key)
        post(KeyEvent{static_cast<Key>(key), false});
}

bool Input::pressed(Key key) const {
    // Physics steps read a set of their own, which outlives a frame without a step, until
    // `onStepEnd` clears it.
    return !typing_ && (time().inStep() ? pressedForStep_ : pressed_)[index(key)];
}

float Input::axis(std::string_view name) const {
    if (name == "Horizontal")
        return keyAxes_.x;
    if (name == "Vertical")
        return keyAxes_.y;
    if (name == "Mouse X")
        return pointerMovement_.x * mouseAxisPerPoint;
    if (name == "Mouse Y")
        return pointerMovement_.y * mouseAxisPerPoint;
    return 0;
}

void Input::onFrameBegin() {
    pressed_.reset();
    released_.reset();
    if (time().scale() == 0) // No step is coming, and the press must not wait for the end of the pause.
        pressedForStep_.reset();
    pointerPressed_ = pointerReleased_ = false;
    pointerMovement_ = {};

    events_ = std::exchange(queue_, {});
    for (const InputEvent& event : events_) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event))
            apply(*pointer);
        else if (const auto* key = std::get_if<KeyEvent>(&event))
            apply(*key);
    }
    keyAxes_ = {ramp(keyAxes_.x, Key::Left, Key::Right), ramp(keyAxes_.y, Key::Down, Key::Up)};
}

void Input::apply(const PointerEvent& event) {
    if (event.kind == PointerEvent::Kind::Leave)
        return;
    // Only a move counts as movement: a finger that lands elsewhere shifts `pointer_` without a
    // jerk in the mouse axes.
    if (event.kind == PointerEvent::Kind::Move)
        pointerMovement_ += event.position - pointer_;
    else
        pointerHeld_ = event.kind == PointerEvent::Kind::Down;
    pointerPressed_ |= event.kind == PointerEvent::Kind::Down;
    pointerReleased_ |= event.kind == PointerEvent::Kind::Up;
    pointer_ = event.position;
}

void Input::apply(const KeyEvent& event) {
    const std::size_t key = index(event.key);
    // Key repeats, and releases of keys that are already up, must not raise a second edge.
    if (held_[key] == event.down)
        return;
    held_[key] = event.down;
    if (event.down)
        pressed_[key] = pressedForStep_[key] = true;
    else
        released_[key] = true;
}

float Input::ramp(float value, Key negative, Key positive) const {
    const auto target = static_cast<float>(held(positive) - held(negative));
    // From 0.6 with only the negative key held, -1 * 0.6 is below 0, so the faster return rate
    // applies until the axis reaches zero. Both keys together, or typing, give the target 0.
    const bool rising = target != 0 && target * value >= 0;
    return moveTowards(value, target, (rising ? axisRise : axisReturn) * time().realDelta());
}

} // namespace engine
