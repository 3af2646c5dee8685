#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <variant>
#include <vector>

/// What colliders look like, in their object's own units. Round shapes stay round: they take the largest scale.
namespace engine::shapes {

struct Rectangle {
    Vec2 size{1};
    bool operator==(const Rectangle&) const = default;
};

struct Circle {
    float radius = 0.5f;
    bool operator==(const Circle&) const = default;
};

/// A filled outline with any number of corners, either way round. It may be concave, and what it circles twice is a
/// hole: a ring is one circle's points followed by the other's, each closed.
struct Polygon {
    std::vector<Vec2> points;
    bool operator==(const Polygon&) const = default;
};

/// A line through the points, solid from both sides. Repeat the first point to close it.
struct Chain {
    std::vector<Vec2> points;
    bool operator==(const Chain&) const = default;
};

struct Box {
    Vec3 size{1};
    bool operator==(const Box&) const = default;
};

struct Sphere {
    float radius = 0.5f;
    bool operator==(const Sphere&) const = default;
};

struct Capsule {
    float radius = 0.5f;
    float height = 2; ///< From tip to tip.
    int axis = 1;     ///< Along x (0), y (1) or z (2).
    bool operator==(const Capsule&) const = default;
};

/// The smallest convex solid around the points.
struct Hull {
    std::vector<Vec3> points;
    bool operator==(const Hull&) const = default;
};

/// A hollow surface, solid from both sides. As a trigger or on a dynamic body it acts as its hull.
struct Triangles {
    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices; ///< Three to a triangle.
    bool operator==(const Triangles&) const = default;
};

} // namespace engine::shapes

namespace engine {

using Shape2D = std::variant<shapes::Rectangle, shapes::Circle, shapes::Polygon, shapes::Chain>;
using Shape3D = std::variant<shapes::Box, shapes::Sphere, shapes::Capsule, shapes::Hull, shapes::Triangles>;

} // namespace engine
