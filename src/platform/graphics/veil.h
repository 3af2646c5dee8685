#pragma once

#include "engine/graphics/environment.h"
#include "engine/math/color.h"

namespace platform {

/// An even colour laid over all of a world, as a dimming layer over the whole screen would be. Worked into the
/// world's own drawing, it spares a software driver blending every pixel of the screen once more.
struct Veil {
    engine::Vec3 colour{0}; ///< Premultiplied by the opacity.
    float opacity = 0;

    /// This veil with a fill of that colour laid over it.
    Veil under(engine::Color fill) const;
    /// What an opaque colour looks like through it.
    engine::Color over(engine::Color opaque) const;
    /// The sky through it: a sky is opaque, and a veil on the blend of two colours is the blend of the veiled two.
    engine::Sky over(engine::Sky sky) const;
};

} // namespace platform
