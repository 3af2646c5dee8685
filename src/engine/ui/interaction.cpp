/*
 * Sends each frame's input events to controls. The pointer's position leads to a receiving object,
 * which is compared with the hovered and pressed objects remembered from earlier events; keys and
 * text go to the focused control. A press becomes a click if it is released on the same object and
 * no drag has begun.
 */
#include "engine/ui/interaction.h"

#include "engine/scene/engine.h"
#include "engine/ui/hit_test.h"

#include <algorithm>

namespace engine {
namespace {

/// Screen points. Generous, because an unsteady finger must still tap.
constexpr float dragThreshold = 18;

template <class Event>
void send(Control& control, Event event) {
    Engine::current().lifecycle.guarded(&control, [&] { std::invoke(event, control); });
}

template <class Event>
void sendAll(const Object* object, Event event) {
    if (object)
        for (Control* control : controlsOf(*object))
            if (control->interactable)
                send(*control, event);
}

Pointer seenBy(const Control& control, Vec2 position, Vec2 previous) {
    const Affine toLocal = screenTransform(control.object()).inverse();
    return {position, toLocal(position), toLocal(position) - toLocal(previous)};
}

} // namespace

void Interaction::setFocus(Control* control) {
    // Replaced before either control is told, so inside onFocus focus() already gives the new one.
    Control* earlier = std::exchange(focus_, control).get();
    if (earlier == control)
        return;
    input().setTyping(control && control->takesText());
    if (earlier)
        send(*earlier, [](Control& left) { left.onFocus(false); });
    if (control)
        send(*control, [](Control& entered) { entered.onFocus(true); });
}

bool Interaction::pointerOverUi() const {
    return HitTest().topmostAt(input().pointer()) != nullptr;
}

void Interaction::onFrameBegin() {
    if (focus_ && !(focus_->live() && focus_->interactable))
        setFocus(nullptr);
    input().setTyping(focus_ && focus_->takesText());
    for (const InputEvent& event : input().events())
        std::visit([this](const auto& happened) { handle(happened); }, event);
}

void Interaction::handle(const PointerEvent& event) {
    using enum PointerEvent::Kind;
    // A Leave ends only the hover; a press or drag goes on until an Up or the next Down.
    Object* receiver = event.kind == Leave ? nullptr : HitTest().receiverAt(event.position);
    hover(receiver);
    if (event.kind == Down)
        press(receiver, event.position);
    else if (event.kind == Move)
        drag(event.position);
    else if (event.kind == Up)
        release(receiver);
}

void Interaction::handle(const WheelEvent& event) {
    bool used = false;
    // Climbs until an object uses the movement; on that object each interactable control is asked,
    // even after one has used it.
    for (Object* object = HitTest().receiverAt(input().pointer()); object && !used; object = object->parent())
        sendAll(object, [&](Control& control) { used |= control.onWheel(event.distance); });
}

void Interaction::handle(const KeyEvent& event) {
    if (event.key == Key::Shift)
        shiftHeld_ = event.down;
    else if (event.key == Key::Control)
        controlHeld_ = event.down;
    else if (event.down && event.key == Key::Tab)
        moveFocus(shiftHeld_);
    else if (event.down && focus_) {
        // A dialog may have come up over it since it took the focus.
        const auto reachable = HitTest().reachableControls();
        if (std::ranges::count(reachable, focus_.get(), &HitTest::Reachable::control) > 0)
            send(*focus_, [&](Control& control) { control.onKey(event.key, controlHeld_); });
    }
}

void Interaction::handle(const TextEvent& event) {
    if (focus_)
        send(*focus_, [&](Control& control) { control.onText(event.committed, event.composing); });
}

void Interaction::hover(Object* receiver) {
    Object* earlier = std::exchange(hovered_, receiver).get();
    if (earlier == receiver)
        return;
    sendAll(earlier, &Control::onPointerExit);
    sendAll(receiver, &Control::onPointerEnter);
}

void Interaction::press(Object* receiver, Vec2 position) {
    // Ends a press that never got its release; null keeps it from counting as a click.
    release(nullptr);
    pressed_ = receiver;
    pointer_ = position;
    Control* field = nullptr;
    // Pressing something that takes no text leaves field null, which takes the focus away.
    sendAll(receiver, [&](Control& control) { field = control.takesText() ? &control : field; });
    setFocus(field);
    sendAll(receiver, [&](Control& control) {
        control.pressed_ = true;
        control.onPointerDown(seenBy(control, position, position));
    });
}

void Interaction::drag(Vec2 position) {
    // pointer_ stays at the press until a drag begins, so slow movement adds up. Pressed at x 100,
    // a drag can begin at 119 but not at 118, and the first onDrag covers all 19 points.
    if (!dragged_ && pressed_ && glm::distance(position, pointer_) > dragThreshold)
        beginDrag(position - pointer_);
    if (dragged_) {
        const Vec2 previous = std::exchange(pointer_, position);
        send(*dragged_, [&](Control& control) { control.onDrag(seenBy(control, position, previous)); });
    }
}

void Interaction::beginDrag(Vec2 movement) {
    // The pressed object is asked first and its parents after it; if no control agrees, the next
    // move asks again.
    for (Object* object = pressed_.get(); object && !dragged_; object = object->parent())
        for (Control* control : controlsOf(*object))
            if (!dragged_ && control->interactable && control->takesDrag(movement))
                dragged_ = control;
    if (!dragged_)
        return;
    // When an object further up takes over, the pressed controls are let go now; a drag on the
    // pressed object itself keeps them pressed until release.
    if (&dragged_->object() != pressed_.get())
        endPress();
    send(*dragged_, &Control::onDragBegin);
}

void Interaction::release(const Object* receiver) {
    // Worked out first, because endPress clears pressed_ and the exchange below clears dragged_.
    const bool clicked = receiver && receiver == pressed_.get() && !dragged_;
    endPress();
    if (Control* control = std::exchange(dragged_, {}).get())
        send(*control, &Control::onDragEnd);
    if (clicked)
        sendAll(receiver, &Control::click);
}

void Interaction::endPress() {
    // Uses getAll, not controlsOf, which leaves out controls that are not live: one switched off
    // during the press must lose pressed_ too.
    if (Object* object = std::exchange(pressed_, {}).get())
        for (Control* control : object->getAll<Control>())
            if (std::exchange(control->pressed_, false))
                send(*control, &Control::onPointerUp);
}

void Interaction::moveFocus(bool backwards) {
    auto stops = HitTest().reachableControls();
    std::erase_if(stops, [](const auto& stop) { return !stop.control->takesFocus(); });
    if (stops.empty())
        return;
    if (backwards)
        std::ranges::reverse(stops);
    const auto current = std::ranges::find(stops, focus_.get(), &HitTest::Reachable::control);
    // With stops A, B, C and the focus on B, Tab gives C, and Shift+Tab, on the reversed list,
    // gives A. From C, or without a focus, Tab gives A.
    const bool wraps = current == stops.end() || current + 1 == stops.end();
    setFocus(wraps ? stops.front().control : current[1].control);
}

} // namespace engine
