#include "engine/ui/text.h"

#include <limits>

namespace engine {
namespace {

constexpr float smallestSize = 12;
constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr float slack = 0.5f;

float alignedShare(Align align) {
    return align == Align::Start ? 0 : align == Align::Centre ? 0.5f : 1;
}

} // namespace

const Text::Layout& Text::layout() const {
    const Vec2 size = area().size();
    const Vec2 room{fit == Fit::Width ? unlimited : size.x, fit == Fit::Shrink ? size.y : unlimited};
    if (layout_.room == room && layout_.style == style && layout_.text == text)
        return layout_;

    TextStyle tried = style;
    for (;;) {
        const Vec2 extent = service<TextMetrics>().measure(text, tried, fit == Fit::Width ? 0 : room.x);
        const float leading = tried.size * (TextMetrics::lineHeight - 1);
        const bool overflows = extent.x > room.x + slack || extent.y - leading > room.y + slack;
        if (!overflows || tried.size <= smallestSize)
            return layout_ = {text, style, room, tried.size, extent, overflows};
        tried.size = std::max(smallestSize, std::floor(tried.size * 0.96f));
    }
}

Rect Text::textBounds() const {
    const Rect box = bounds();
    const Vec2 extent = layout().extent;
    const Vec2 min = box.min + (box.size() - extent) * Vec2{alignedShare(style.align), 1 - alignedShare(verticalAlign)};
    return {min, min + extent};
}

void Text::paint(Painter& painter) const {
    if (text.empty() || color.a <= 0)
        return;
    TextStyle fitted = style;
    fitted.size = fittedSize();
    const Rect box = bounds();
    const Rect letters = textBounds();
    painter.drawText(text, fitted, {{box.min.x, letters.min.y}, {box.max.x, letters.max.y}}, fit != Fit::Width, color);
}

void Text::onLayout() {
    if (fit == Fit::Height)
        area().setSize({area().size().x, layout().extent.y});
    else if (fit == Fit::Width)
        area().setSize({layout().extent.x, area().size().y});
}

} // namespace engine
