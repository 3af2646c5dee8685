#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// UTF-8 text in its object's area.
class Text : public Widget {
public:
    enum class Fit {
        Shrink, ///< Wraps, and takes a smaller size if it must.
        Height, ///< Wraps, and makes the area as high as the text.
        Width,  ///< One line, and makes the area as wide as the text.
        Elide,  ///< One line at its size; the end gives way to "…" where the text is too long for the area.
    };

    std::string text;
    TextStyle style;
    Align verticalAlign = Align::Centre;
    Fit fit = Fit::Shrink;

    /// The size it is drawn at: `style.size`, or less when it had to shrink.
    float fittedSize() const { return layout().fittedSize; }
    /// Where the letters are, in local units.
    Rect textBounds() const;
    /// Even at the smallest size it does not fit.
    bool overflows() const { return layout().overflows; }
    /// What it shows: `text`, or its start and "…" when an elided text is too long.
    const std::string& shownText() const { return layout().shown; }

    void paint(Painter& painter) const override;
    void onLayout() override;

private:
    struct Layout {
        std::string text;
        std::string shown;
        TextStyle style;
        Vec2 room{-1};
        float fittedSize = 0;
        Vec2 extent;
        bool overflows = false;
    };

    const Layout& layout() const;
    Layout elided(Vec2 room) const;

    mutable Layout layout_;
};

} // namespace engine
