/*
 * Blends premultiplied colours, so that several layers fold into one veil before it tints
 * anything.
 */
#include "platform/graphics/veil.h"

namespace platform {

Veil Veil::under(engine::Color fill) const {
    const float keep = 1 - fill.a;
    // A half opaque fill over a half opaque veil gives 0.5 + 0.5 * 0.5 = 0.75.
    return {engine::Vec3(fill.r, fill.g, fill.b) * fill.a + colour * keep, fill.a + opacity * keep};
}

engine::Color Veil::over(engine::Color opaque) const {
    const engine::Vec3 seen = engine::Vec3(opaque.r, opaque.g, opaque.b) * (1 - opacity) + colour;
    return {seen.x, seen.y, seen.z, opaque.a};
}

engine::Sky Veil::over(engine::Sky sky) const {
    sky.top = over(sky.top);
    sky.horizon = over(sky.horizon);
    return sky;
}

} // namespace platform
