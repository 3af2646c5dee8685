/*
 * Picks one way to paint from the fill, picture, outline and shade, in that order of precedence,
 * tinted by color.
 */
#include "engine/ui/image.h"

namespace engine {

void Image::paint(Painter& painter) const {
    // For a partial fill, the negated comparison also rejects a NaN fillAmount.
    if (color.a <= 0 || (fill != Fill::Whole && !(fillAmount > 0)))
        return;
    if (fill == Fill::Clockwise) {
        const float radius = std::min(bounds().width(), bounds().height()) / 2;
        painter.drawArc({}, radius, outline > 0 ? outline : radius, 0, 360 * clamp01(fillAmount), color);
    } else if (!picture.empty()) {
        paintPicture(painter);
    } else if (outline > 0) {
        painter.strokeBox(filledPart(), cornerRadius, outline, color);
    } else if (shadeTo) {
        painter.fillGradient(filledPart(), cornerRadius, color, *shadeTo);
    } else {
        painter.fillBox(filledPart(), cornerRadius, color);
    }
}

Rect Image::filledPart() const {
    const float share = clamp01(fillAmount);
    const Rect whole = bounds();
    // At a fillAmount of 0.25, a 200 by 40 box filled from the left gives a part 50 by 40.
    return {whole.min, whole.at({fill == Fill::FromLeft ? share : 1, fill == Fill::FromBottom ? share : 1})};
}

void Image::paintPicture(Painter& painter) const {
    if (fill != Fill::Whole) {
        Painter::State state = painter.state();
        // Cuts by the clip, so the picture keeps its full bounds whatever the fillAmount.
        state.clip = state.clip.intersection(state.toScreen(filledPart()));
        painter.setState(state);
    }
    painter.drawPicture(picture, bounds(), color);
}

} // namespace engine
