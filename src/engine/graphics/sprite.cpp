/*
 * Places a picture by its object's matrix and draws it, mirrored about the pivot.
 */
#include "engine/graphics/sprite.h"

namespace engine {

Bounds Sprite::worldBounds() const {
    const Rect local = bounds();
    return Bounds{{local.min, 0}, {local.max, 0}}.transformed(object().worldMatrix());
}

void Sprite::paint(Painter& painter) const {
    Painter::State state = painter.state();
    // On the right, the flip acts first, in local units.
    state.toScreen = state.toScreen * flip();
    painter.setState(state);
    painter.drawPicture(picture, unflipped(), color);
}

} // namespace engine
