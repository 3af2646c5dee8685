#pragma once

#include "engine/graphics/painter.h"
#include "engine/scene/object.h"

namespace engine {

/// What an object hands down to its own graphics and to everything below it.
struct Inherited {
    Rect clip; ///< Screen points.
    Color tint;
    bool clipped = false; ///< Something above clips, so that whole branches outside can be skipped.
    bool interactive = true;
    bool solid = true; ///< False lets the pointer through.
};

/// A component that takes up a flat place on the screen, to be painted, touched or both.
/// On a canvas graphics are drawn in tree order. Elsewhere the camera draws them, over any meshes and under every
/// canvas: by `order`, then the farther first, then in tree order.
class Graphic : public Component {
public:
    Color color;
    int order = 0;
    bool blocksPointer = false;

    /// What it covers, in its object's local units.
    virtual Rect bounds() const = 0;
    /// Draws in its object's local units.
    virtual void paint(Painter&) const {}
    /// Lets it clip, fade or disable its object and all below. `toScreen` maps its local units.
    virtual void handDown(Inherited&, const Affine& /*toScreen*/) const {}

    Graphic* asGraphic() final { return this; }
};

} // namespace engine
