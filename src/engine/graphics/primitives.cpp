/*
 * Builds plane, box, extrusion and revolution meshes, without colours. Each face gets vertices of
 * its own, so neighbours can differ in normals, and passes through `addTriangle`, which winds it
 * by those normals and drops slivers. Builders can thus let faces collapse where a bevel uses up
 * the box or a profile touches the axis. Outlines must run counter-clockwise for edge normals to
 * point outwards: `extrusion` sees to that itself, while `revolution` relies on its caller.
 */
#include "engine/graphics/primitives.h"

#include "engine/math/polygon.h"

#include <array>

namespace engine::primitives {
namespace {

const std::array<Vec2, 4> squareUvs{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

std::uint32_t nextIndex(const Mesh& mesh) {
    return static_cast<std::uint32_t>(mesh.positions.size());
}

void addVertex(Mesh& mesh, Vec3 position, Vec3 normal, Vec2 uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
}

/// Winds it to face the way its normals point, and leaves out one without area.
void addTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 first = mesh.positions[b] - mesh.positions[a], second = mesh.positions[c] - mesh.positions[a];
    const Vec3 front = glm::cross(first, second);
    constexpr float thinnest = 1e-5f;
    // The cross product's length is compared with the squared edges, so the test depends on shape,
    // not size. Equality counts as thin, which also drops a triangle whose corners all coincide.
    if (glm::length(front) <= thinnest * (glm::dot(first, first) + glm::dot(second, second)))
        return;
    if (glm::dot(front, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0)
        std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// Joins the vertices from `first` on into a convex face.
void closeFace(Mesh& mesh, std::uint32_t first) {
    // A fan: corners 0 to 3 give (0, 1, 2) and (0, 2, 3). It runs to the end of the mesh, so it
    // must be called before other vertices are added.
    for (std::uint32_t i = first + 2; i < nextIndex(mesh); ++i)
        addTriangle(mesh, first, i - 1, i);
}

/// Three or four corners; a texture's bottom left lies at the first, its top left at the second.
void addFace(Mesh& mesh, std::initializer_list<Vec3> corners, Vec3 normal) {
    const std::uint32_t first = nextIndex(mesh);
    for (const Vec3& corner : corners)
        addVertex(mesh, corner, glm::normalize(normal), squareUvs[nextIndex(mesh) - first]);
    closeFace(mesh, first);
}

/// A flat outline, laid out along two axes.
void addCap(Mesh& mesh, std::span<const Vec2> outline, Vec3 origin, Vec3 xAxis, Vec3 normal) {
    const std::uint32_t first = nextIndex(mesh);
    for (const Vec2& corner : outline)
        addVertex(mesh, origin + xAxis * corner.x + axis::up * corner.y, normal, corner);
    const std::vector<std::uint32_t> corners = triangulate(outline);
    for (std::size_t i = 0; i < corners.size(); i += 3)
        addTriangle(mesh, first + corners[i], first + corners[i + 1], first + corners[i + 2]);
}

/// Of the edge that starts at that corner of a counter-clockwise outline.
Vec2 edgeNormal(std::span<const Vec2> outline, std::size_t corner) {
    // An edge to the right along the bottom, (1, 0), gives (0, -1), which is outwards. Both
    // indices wrap, so callers may pass a corner beyond the end.
    const Vec2 along = outline[(corner + 1) % outline.size()] - outline[corner % outline.size()];
    return direction(Vec2(along.y, -along.x));
}

/// Blends an edge's normal with its neighbour's, unless they meet at a crease.
Vec2 softened(Vec2 normal, Vec2 neighbour) {
    // About 63 degrees. A six-sided tube turns by 60 at each corner and is blended, while a
    // cylinder's rim turns by 90 and stays sharp.
    constexpr float creaseCosine = 0.45f;
    return glm::dot(normal, neighbour) > creaseCosine ? direction(normal + neighbour) : normal;
}

void addBevels(Mesh& mesh, Vec3 core, float bevel) {
    for (int corner = 0; corner < 8; ++corner) {
        // The corner's bits choose its signs: 5 is binary 101, so (1, -1, 1).
        const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec3 inner = core * signs;
        const std::array out{axis::right * signs * bevel, axis::up * signs * bevel, axis::forward * signs * bevel};
        addFace(mesh, {inner + out[0], inner + out[1], inner + out[2]}, signs);
        for (int along = 0; along < 3; ++along) {
            // Every edge has two corners; building it from the negative one alone makes 12 strips
            // rather than 24.
            if (signs[along] > 0)
                continue;
            Vec3 other = inner;
            other[along] = core[along];
            const Vec3 a = out[(along + 1) % 3], b = out[(along + 2) % 3];
            addFace(mesh, {inner + a, inner + b, other + b, other + a}, a + b);
        }
    }
}

} // namespace

Mesh plane(Vec2 size) {
    const Vec2 half = size / 2.0f;
    Mesh mesh;
    addFace(mesh, {{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}}, axis::up);
    return mesh;
}

Mesh box(Vec3 size, float bevel) {
    const Vec3 half = glm::abs(size) / 2.0f;
    // A bevel beyond half the shortest side would turn the core inside out: size (2, 4, 6) limits
    // it to 1, which leaves a core of (0, 1, 2).
    bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    const Vec3 core = half - bevel;
    Mesh mesh;
    for (const Vec3& normal : {axis::right, -axis::right, axis::up, -axis::up, axis::forward, -axis::forward}) {
        // Must not be parallel to the normal, or the cross product below would vanish.
        const Vec3 top = normal.y == 0 ? axis::up : axis::forward;
        const Vec3 centre = normal * half, up = top * core, right = glm::cross(normal, top) * core;
        addFace(mesh, {centre - right - up, centre - right + up, centre + right + up, centre + right - up}, normal);
    }
    if (bevel > 0)
        addBevels(mesh, core, bevel);
    return mesh;
}

Mesh extrusion(std::vector<Vec2> outline, float depth) {
    if (signedArea(outline) < 0)
        std::ranges::reverse(outline);
    const float half = std::abs(depth) / 2;
    Mesh mesh;
    for (const Vec3& normal : {axis::forward, -axis::forward})
        addCap(mesh, outline, normal * half, axis::right, normal);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        // A repeated point gives an edge without direction, and normalizing a zero normal would
        // yield NaN.
        if (const Vec2 normal = edgeNormal(outline, i); normal != Vec2())
            addFace(mesh, {{from, -half}, {to, -half}, {to, half}, {from, half}}, {normal, 0});
    }
    return mesh;
}

Mesh revolution(std::span<const Vec2> outline, int sides, float degrees, bool smooth) {
    const auto outward = [&](float share) { return turnAbout(axis::up, degrees * share) * axis::forward; };
    const auto turned = [&](Vec2 point, float share) { return outward(share) * point.x + axis::up * point.y; };
    const std::size_t count = outline.size();
    const float step = 1 / static_cast<float>(sides);
    Mesh mesh;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 normal = edgeNormal(outline, i);
        const std::array ends{outline[i], outline[(i + 1) % count]};
        const std::array neighbours{edgeNormal(outline, i + count - 1), edgeNormal(outline, i + 1)};
        // An edge on the axis sweeps no surface.
        if (normal == Vec2() || (ends[0].x == 0 && ends[1].x == 0))
            continue;
        for (int side = 0; side < sides; ++side) {
            const std::uint32_t first = nextIndex(mesh);
            const float start = static_cast<float>(side) * step;
            for (const Vec2& corner : squareUvs) {
                // In each corner of the square, x chooses the start or end of the piece, and y the
                // start or end of the edge.
                const auto end = static_cast<std::size_t>(corner.y);
                const float share = start + corner.x * step;
                const Vec3 facing =
                    smooth ? turned(softened(normal, neighbours[end]), share) : turned(normal, start + step / 2);
                addVertex(mesh, turned(ends[end], share), facing,
                          {1 - share, static_cast<float>(i + end) / static_cast<float>(count - 1)});
            }
            closeFace(mesh, first);
        }
    }
    // Less than a full turn leaves two open ends. Their caps face away from the sweep, and the
    // sign keeps this true for negative degrees.
    if (std::abs(degrees) < 360) {
        const Vec3 spindle = axis::up * glm::sign(degrees);
        addCap(mesh, outline, {}, outward(0), glm::cross(outward(0), spindle));
        addCap(mesh, outline, {}, outward(1), glm::cross(spindle, outward(1)));
    }
    return mesh;
}

} // namespace engine::primitives
