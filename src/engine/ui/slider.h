#pragma once

#include "engine/ui/control.h"

namespace engine {

/// Picks a number by a knob on a horizontal track, both of which it draws; the knob has its `color`.
class Slider : public Control {
public:
    float minimum = 0, maximum = 1;
    bool wholeNumbers = false;
    Color trackColor, fillColor;
    float trackWidth = 12;
    float knobRadius = 20;
    Signal<float> changed;

    float value() const { return allowed(value_); }
    /// Keeps it within the range, and emits `changed` if it changes.
    void setValue(float wanted);
    void setValueSilently(float value) { value_ = value; }

    void paint(Painter& painter) const override;
    void onPointerDown(const Pointer& pointer) override { onDrag(pointer); }
    bool takesDrag(Vec2) const override { return true; }
    void onDrag(const Pointer& pointer) override;
    void onKey(Key key, bool controlHeld) override;

private:
    float allowed(float value) const;
    float travel() const { return bounds().width() / 2 - knobRadius; }

    float value_ = 0;
};

} // namespace engine
