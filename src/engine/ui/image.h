#pragma once

#include "engine/ui/widget.h"

#include <optional>

namespace engine {

/// A picture tinted by `color`, or without one a box of that colour. It can show only a share of itself, as a bar
/// or a ring does.
class Image : public Widget {
public:
    enum class Fill { Whole, FromLeft, FromBottom, Clockwise };

    std::string picture; ///< Such as "icons/back".
    float cornerRadius = 0;
    float outline = 0;            ///< Above 0, only the box's outline is drawn, this wide.
    std::optional<Color> shadeTo; ///< The box's colour at the bottom, when it is not plain.

    /// `Clockwise` draws a disc from the top round, or with an `outline` a ring; it ignores the picture.
    Fill fill = Fill::Whole;
    float fillAmount = 1;

    void paint(Painter& painter) const override;

private:
    Rect filledPart() const;
    void paintPicture(Painter& painter) const;
};

} // namespace engine
