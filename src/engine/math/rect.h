#pragma once

#include "engine/math/vector.h"

#include <glm/common.hpp>

namespace engine {

/// An upright rectangle; `min` is its bottom left corner.
struct Rect {
    Vec2 min, max;

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    /// The point at these shares of the width and the height.
    Vec2 at(Vec2 shares) const { return min + size() * shares; }

    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool touches(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// Larger by `margin` on every side; smaller for a negative margin.
    Rect grown(float margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

} // namespace engine
