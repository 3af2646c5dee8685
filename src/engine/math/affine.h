#pragma once

#include "engine/math/rect.h"

namespace engine {

/// A map of the plane, given by where it takes the two unit vectors and the origin.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

    /// The upright rectangle around the mapped one.
    Rect operator()(const Rect& rect) const {
        return Rect::around((*this)(rect.centre()), glm::abs(xAxis * rect.width()) + glm::abs(yAxis * rect.height()));
    }

    /// Applies `first`, then this map.
    Affine operator*(const Affine& first) const {
        return {(*this)(first.xAxis) - origin, (*this)(first.yAxis) - origin, (*this)(first.origin)};
    }

    /// How much it magnifies areas: negative when it mirrors, 0 when it has no inverse.
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    Affine inverse() const {
        const Vec2 x = Vec2{yAxis.y, -xAxis.y} / determinant();
        const Vec2 y = Vec2{-yAxis.x, xAxis.x} / determinant();
        return {x, y, -(x * origin.x + y * origin.y)};
    }
};

} // namespace engine
