#pragma once

#include "engine/services/key.h"
#include "engine/ui/widget.h"

namespace engine {

/// The pointer as a control sees it.
struct Pointer {
    Vec2 screen;   ///< Screen points.
    Vec2 local;    ///< The same in the control's own units.
    Vec2 movement; ///< While dragging: since the last event, in the control's own units.
};

/// A widget that reacts to the pointer and the keyboard. Events go to every control on the nearest object, at or
/// above what was hit, that has one. It dims its object and all below while it is pressed or not interactable.
class Control : public Widget {
public:
    bool interactable = true;
    bool dimsWhenDisabled = true; ///< Off for a chosen option, which cannot be pressed again but is not greyed out.
    bool dimsWhenPressed = true;
    Action feedback; ///< Runs on every click, before the control reacts: the place for its sound.

    Control() { blocksPointer = true; }

    bool pressed() const { return pressed_; }
    bool focused() const;

    void handDown(Inherited& inherited, const Affine& toScreen) const override;
    /// Draws the ring that shows where Tab has put the focus.
    void paint(Painter& painter) const override;

    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}
    virtual void onPointerDown(const Pointer&) {}
    /// Also when the press ends elsewhere, or is taken over by a scroll view.
    virtual void onPointerUp() {}
    /// Pressed and released on it; or Enter or Space while it has the focus.
    virtual void onClick() {}

    /// Asked, from the pressed control upwards, when the pointer has moved some way in that screen direction.
    virtual bool takesDrag(Vec2 /*movement*/) const { return false; }
    virtual void onDragBegin() {}
    virtual void onDrag(const Pointer&) {}
    virtual void onDragEnd() {}
    /// Returns whether it used the wheel's movement.
    virtual bool onWheel(Vec2 /*distance*/) { return false; }

    /// Whether Tab stops at it.
    virtual bool takesFocus() const { return true; }
    /// Whether it wants text, and so takes the focus from a touch as well.
    virtual bool takesText() const { return false; }
    virtual void onFocus(bool /*gained*/) {}
    virtual void onKey(Key key, bool controlHeld);
    virtual void onText(const std::string& /*committed*/, const std::string& /*composing*/) {}

    /// Does what a click does, if it is interactable.
    void click();

private:
    friend class Interaction;

    bool pressed_ = false;
};

class Button : public Control {
public:
    Signal<> clicked;

    void onClick() override { clicked.emit(); }
};

/// Reports the raw pointer events on its object, beside whatever other control is there.
class PointerEvents : public Control {
public:
    Signal<> entered, exited, down, up, clicked, dragBegan, dragEnded;
    Signal<const Pointer&> dragged;
    bool draggable = false;

    PointerEvents() { dimsWhenPressed = false; }

    void onPointerEnter() override { entered.emit(); }
    void onPointerExit() override { exited.emit(); }
    void onPointerDown(const Pointer&) override { down.emit(); }
    void onPointerUp() override { up.emit(); }
    void onClick() override { clicked.emit(); }
    bool takesDrag(Vec2) const override { return draggable; }
    void onDragBegin() override { dragBegan.emit(); }
    void onDrag(const Pointer& pointer) override { dragged.emit(pointer); }
    void onDragEnd() override { dragEnded.emit(); }
    bool takesFocus() const override { return false; }
};

} // namespace engine
