#pragma once

#include "engine/graphics/mesh.h"

#include <type_traits>

namespace engine {

/// Where a part goes: `{x, y, z}`, or `{position, eulerDegrees}`, or `{position, eulerDegrees, scale}`.
struct Placement {
    Mat4 matrix{1};

    Placement() = default;
    template <class X, class Y, class Z>
    requires std::is_arithmetic_v<X> Placement(X x, Y y, Z z) : Placement(Vec3(x, y, z)) {}
    Placement(Vec3 position, Vec3 eulerDegrees = {}, Vec3 scale = Vec3(1))
        : matrix(compose(position, fromEuler(eulerDegrees), scale)) {}
};

/// Composes a low-poly, vertex-coloured mesh. Parts are centred on their position, and round ones stand along y.
///
///     static const SharedMesh tree = Model()
///         .cylinder(0.15f, 1, bark, {0, 0.5f, 0})
///         .sides(7).cone(0.9f, 1.6f, leaves, {0, 1.7f, 0});
///     object.add<MeshView>(tree);
///
/// Each conversion makes a new mesh: convert once, and share that among all that look alike.
class Model {
public:
    /// How many sides a full circle has in the parts that follow; 10 at first.
    Model& sides(int count);
    /// Whether the round parts that follow are shaded smoothly; at first they show their facets.
    Model& smooth(bool smooth = true);

    Model& box(Vec3 size, Color color, Placement at = {}) { return bevelledBox(size, 0, color, at); }
    Model& bevelledBox(Vec3 size, float bevel, Color color, Placement at = {});
    /// A ramp that fills half of that box, and rises towards +z.
    Model& wedge(Vec3 size, Color color, Placement at = {});
    /// Level and facing up, with a texture's top towards +z.
    Model& plane(Vec2 size, Color color, Placement at = {});
    /// An outline in the x-y plane, which may be concave, made `depth` thick along z.
    Model& extrude(std::vector<Vec2> outline, float depth, Color color, Placement at = {});

    Model& sphere(float radius, Color color, Placement at = {}) { return capsule(radius, 0, color, at); }
    /// The height includes the round ends.
    Model& capsule(float radius, float height, Color color, Placement at = {});
    Model& cylinder(float radius, float height, Color color, Placement at = {}) {
        return frustum(radius, radius, height, color, at);
    }
    Model& cone(float radius, float height, Color color, Placement at = {}) {
        return frustum(radius, 0, height, color, at);
    }
    Model& frustum(float bottomRadius, float topRadius, float height, Color color, Placement at = {});
    /// A cylinder between two points.
    Model& rod(Vec3 from, Vec3 to, float radius, Color color);
    /// Lies level; `radius` reaches to the middle of its tube.
    Model& torus(float radius, float tubeRadius, Color color, Placement at = {}) {
        return arc(radius, tubeRadius, 360, color, at);
    }
    /// Part of a torus, from +z towards +x.
    Model& arc(float radius, float tubeRadius, float degrees, Color color, Placement at = {});
    /// Turns a profile of (radius, y) points round the y axis. Its ends are closed flat, unless the profile ends where
    /// it began, which makes a ring.
    Model& lathe(std::vector<Vec2> profile, Color color, Placement at = {});

    Model& add(const Model& other, Placement at = {}, Color tint = {}) { return add(other.mesh_, at, tint); }
    Model& add(Mesh other, Placement at = {}, Color tint = {});
    /// Adds the mirror image of all there is so far: model the legs and ears of one side, mirror, then add the rest.
    Model& mirrorX() { return add(mesh_, {{}, {}, {-1, 1, 1}}); }

    /// Moves every corner so far by up to `amount` in a direction of its own, the same for corners that meet, so that
    /// rocks, hills and bushes look hewn rather than turned. The same seed gives the same shape; normals follow.
    Model& roughen(float amount, std::uint32_t seed = 1);

    const Mesh& mesh() const { return mesh_; }
    std::size_t triangleCount() const { return mesh_.indices.size() / 3; }
    operator SharedMesh() const { return mesh_; }

private:
    Mesh mesh_;
    int sides_ = 10;
    bool smooth_ = false;
};

} // namespace engine
