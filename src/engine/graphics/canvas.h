#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/screen.h"

namespace engine {

/// The root of a tree of graphics laid out in points, 1280 x 720 around its origin. Canvases are drawn over the
/// world, by `order`. One inside another lifts its branch to its own order and out of any clipping.
class Canvas : public Graphic {
public:
    /// The scale at which a canvas at the origin covers the default 2D view, so that its bodies are in world units.
    static constexpr float worldUnitsPerPoint = 1.0f / 72;

    /// False: it covers the screen wherever the camera is. True: the camera sees it where its object is, for example
    /// hanging in front of a 3D camera.
    bool inWorld = false;

    Rect bounds() const override { return Rect::around({}, screenSize); }
};

} // namespace engine
