/*
 * Measures text against its area, draws it and, where the fit asks for it, resizes the area.
 * Drawing and queries go through layout(), which keeps its last result and measures again only if
 * the text, style or room differs. Shrinking lowers the size until the text fits; eliding drops
 * characters from the end.
 */
#include "engine/ui/text.h"

#include <limits>
#include <string_view>

namespace engine {
namespace {

constexpr float smallestSize = 12;
constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr float slack = 0.5f;

constexpr std::string_view ellipsis = "…";

/// The text without its last character, a whole UTF-8 sequence.
void dropLastCharacter(std::string& text) {
    // Continuation bytes have the form 10xxxxxx, so bytes are popped until a lead byte has gone:
    // for é, A9 and then C3.
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80)
            return;
    }
}

float alignedShare(Align align) {
    return align == Align::Start ? 0 : align == Align::Centre ? 0.5f : 1;
}

} // namespace

const Text::Layout& Text::layout() const {
    const Vec2 size = area().size();
    // A direction in which the text sets its area's size is unlimited, so the setSize in onLayout
    // does not make the kept layout stale.
    const Vec2 room{fit == Fit::Width ? unlimited : size.x, fit == Fit::Shrink ? size.y : unlimited};
    if (layout_.room == room && layout_.style == style && layout_.text == text)
        return layout_;
    if (fit == Fit::Elide)
        return layout_ = elided(room);

    TextStyle tried = style;
    for (;;) {
        const Vec2 extent = service<TextMetrics>().measure(text, tried, fit == Fit::Width ? 0 : room.x);
        const float leading = tried.size * (TextMetrics::lineHeight - 1);
        const bool overflows = extent.x > room.x + slack || extent.y - leading > room.y + slack;
        if (!overflows || tried.size <= smallestSize)
            return layout_ = {text, text, style, room, tried.size, extent, overflows};
        // A size of 40 becomes 38, then 36; reaching 12 ends the loop even if the text still
        // overflows.
        tried.size = std::max(smallestSize, std::floor(tried.size * 0.96f));
    }
}

Text::Layout Text::elided(Vec2 room) const {
    auto& metrics = service<TextMetrics>();
    std::string shown = text;
    Vec2 extent = metrics.measure(shown, style, 0);
    if (extent.x > room.x + slack) {
        std::string kept = text;
        // Ends with the ellipsis alone if nothing more fits; the result then tells whether even
        // that is too wide.
        do {
            dropLastCharacter(kept);
            shown = kept + std::string(ellipsis);
            extent = metrics.measure(shown, style, 0);
        } while (!kept.empty() && extent.x > room.x + slack);
    }
    return {text, std::move(shown), style, room, style.size, extent, extent.x > room.x + slack};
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
    // Must match the wrapping that layout() measured with, or the lines drawn would not fill the
    // measured extent.
    const bool wraps = fit != Fit::Width && fit != Fit::Elide;
    painter.drawText(shownText(), fitted, {{box.min.x, letters.min.y}, {box.max.x, letters.max.y}}, wraps, color);
}

void Text::onLayout() {
    if (fit == Fit::Height)
        area().setSize({area().size().x, layout().extent.y});
    else if (fit == Fit::Width)
        area().setSize({layout().extent.x, area().size().y});
}

} // namespace engine
