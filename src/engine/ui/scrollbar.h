#pragma once

#include "engine/ui/control.h"

namespace engine {

/// Slides a handle along its area. The value runs from 0 at the left or the bottom to 1.
class Scrollbar : public Control {
public:
    Handle<Area> handle; ///< A child.
    bool vertical = false;
    float handleShare = 0.2f; ///< Of the bar's length.
    float handleWidth = 12;
    Signal<float> changed;

    float value() const { return value_; }
    void setValue(float value);
    void setValueSilently(float value) { value_ = clamp01(value); }

    void onLayout() override;
    void onPointerDown(const Pointer& pointer) override { onDrag(pointer); }
    bool takesDrag(Vec2) const override { return true; }
    void onDrag(const Pointer& pointer) override;
    bool takesFocus() const override { return false; }

private:
    float length() const { return bounds().size()[vertical]; }
    float handleLength() const;
    float travel() const { return (length() - handleLength()) / 2; }

    float value_ = 0;
};

} // namespace engine
