/*
 * Turns a drag into a value from 0 to 1, and places the handle by that value.
 */
#include "engine/ui/scrollbar.h"

namespace engine {

void Scrollbar::setValue(float value) {
    if (std::exchange(value_, clamp01(value)) != clamp01(value))
        changed.emit(value_);
}

float Scrollbar::handleLength() const {
    constexpr float shortest = 48;
    // A bar of 200 with a share of 0.2 gets 48 rather than 40; a bar of 30 gets 30.
    return std::min(length(), std::max(shortest, length() * handleShare));
}

void Scrollbar::onLayout() {
    if (!handle)
        return;
    Vec2 centre, size(handleWidth);
    centre[vertical] = blend(-travel(), travel(), value_);
    size[vertical] = handleLength();
    handle->pin(Vec2(0.5f), centre, size);
}

void Scrollbar::onDrag(const Pointer& pointer) {
    setValue(shareOf(-travel(), travel(), pointer.local[vertical]));
}

} // namespace engine
