/*
 * Maps a drag or an arrow key to a number, and draws the track, its filled part and the knob from
 * it.
 */
#include "engine/ui/slider.h"

namespace engine {

float Slider::allowed(float value) const {
    // std::clamp would let NaN through, as its comparisons with it are false.
    if (std::isnan(value))
        return minimum;
    return std::clamp(wholeNumbers ? std::round(value) : value, minimum, maximum);
}

void Slider::setValue(float wanted) {
    const float earlier = value();
    value_ = allowed(wanted);
    if (value_ != earlier)
        changed.emit(value_);
}

void Slider::paint(Painter& painter) const {
    const Vec2 knob{blend(-travel(), travel(), shareOf(minimum, maximum, value())), 0};
    const Rect track = Rect::around({}, {bounds().width(), trackWidth});
    painter.fillBox(track, trackWidth / 2, trackColor);
    painter.fillBox({track.min, {knob.x, track.max.y}}, trackWidth / 2, fillColor);
    painter.fillCircle(knob, knobRadius, color);
    Control::paint(painter);
}

void Slider::onDrag(const Pointer& pointer) {
    setValue(blend(minimum, maximum, shareOf(-travel(), travel(), pointer.local.x)));
}

void Slider::onKey(Key key, bool) {
    constexpr float stepsOverRange = 20;
    const float fraction = (maximum - minimum) / stepsOverRange;
    // A range of 0 to 5 gives a fraction of 0.25, which rounding to whole numbers would undo, so
    // the step is at least 1.
    const float step = wholeNumbers ? std::max(1.0f, fraction) : fraction;
    if (key == Key::Left || key == Key::Right)
        setValue(value() + (key == Key::Left ? -step : step));
}

} // namespace engine
