#pragma once

#include "engine/services/input.h"
#include "engine/ui/control.h"

namespace engine {

/// Turns each frame's input events into the controls' presses, clicks, drags and typing, and keeps the focus.
class Interaction : public Service {
public:
    Control* focus() const { return focus_.get(); }
    /// Null takes the focus away.
    void setFocus(Control* control);
    /// Whether the pointer is on something that blocks it, so that a game should leave the touch alone.
    bool pointerOverUi() const;

    void onFrameBegin() override;

private:
    void handle(const PointerEvent& event);
    void handle(const WheelEvent& event);
    void handle(const KeyEvent& event);
    void handle(const TextEvent& event);

    void hover(Object* receiver);
    void press(Object* receiver, Vec2 position);
    void drag(Vec2 position);
    void beginDrag(Vec2 movement);
    void release(const Object* receiver);
    void endPress();
    void moveFocus(bool backwards);

    Handle<Object> hovered_, pressed_;
    Handle<Control> dragged_, focus_;
    Vec2 pointer_; ///< Where it was pressed, or during a drag where it last was.
    bool shiftHeld_ = false, controlHeld_ = false;
};

inline Interaction& interaction() {
    return service<Interaction>();
}

} // namespace engine
