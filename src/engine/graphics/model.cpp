/*
 * Builds up one mesh from simple parts. Shapes end in `add`, which appends them placed and tinted.
 * Capsules and frustums first become a profile for `lathe`, which closes and orients it, while
 * `arc` hands its tube straight to the revolution. `sides` and `smooth` affect only parts added
 * after them, `roughen` only those added before.
 */
#include "engine/graphics/model.h"

#include "engine/graphics/primitives.h"
#include "engine/math/polygon.h"

namespace engine {
namespace {

constexpr int fewestSides = 3;

/// The point that many steps of a full circle counter-clockwise from the bottom.
Vec2 onCircle(float radius, int step, int steps) {
    const float angle = 2 * pi * static_cast<float>(step) / static_cast<float>(steps);
    return Vec2(std::sin(angle), -std::cos(angle)) * radius;
}

/// A direction within the unit ball that depends only on the point and the seed, with corners that are a rounding
/// error apart taken as one.
Vec3 wobbleAt(Vec3 point, std::uint32_t seed) {
    constexpr float grain = 1e-3f;
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ seed;
    for (const float value : {point.x, point.y, point.z}) {
        // Rounding to steps of 0.001 comes before hashing, so 0.5 and 0.5000001 both count as 500
        // and move together; otherwise the mesh would tear where facets meet.
        hash ^= static_cast<std::uint64_t>(static_cast<std::int64_t>(std::lround(value / grain)));
        hash *= 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
    }
    const auto unit = [&hash](int shift) { return static_cast<float>((hash >> shift) & 0xFFFF) / 0xFFFF * 2 - 1; };
    const Vec3 offset(unit(0), unit(16), unit(32));
    const float length = glm::length(offset);
    return length > 1 ? offset / length : offset;
}

} // namespace

Model& Model::roughen(float amount, std::uint32_t seed) {
    for (Vec3& corner : mesh_.positions)
        corner += wobbleAt(corner, seed) * amount;
    mesh_.recomputeNormals();
    return *this;
}

Model& Model::sides(int count) {
    sides_ = std::max(count, fewestSides);
    return *this;
}

Model& Model::smooth(bool smooth) {
    smooth_ = smooth;
    return *this;
}

// Takes the mesh by value, which lets `mirrorX` add the model's own mesh while it grows.
Model& Model::add(Mesh other, Placement at, Color tint) {
    mesh_.append(std::move(other), at.matrix, tint);
    return *this;
}

Model& Model::bevelledBox(Vec3 size, float bevel, Color color, Placement at) {
    return add(primitives::box(size, bevel), at, color);
}

Model& Model::wedge(Vec3 size, Color color, Placement at) {
    // The outline's x runs along the box's z: size (2, 1, 4) gives a triangle 4 long and 1 high,
    // extruded by 2. The turn by -90 degrees then brings its rise from +x to +z.
    const Vec2 half = Vec2(size.z, size.y) / 2.0f;
    return add(Model().extrude({-half, {half.x, -half.y}, half}, size.x, color, {{}, {0, -90, 0}}), at);
}

Model& Model::plane(Vec2 size, Color color, Placement at) {
    return add(primitives::plane(size), at, color);
}

Model& Model::extrude(std::vector<Vec2> outline, float depth, Color color, Placement at) {
    return add(primitives::extrusion(std::move(outline), depth), at, color);
}

Model& Model::capsule(float radius, float height, Color color, Placement at) {
    const int quarter = std::max((sides_ + 2) / 4, 2);
    const float shift = std::max(height / 2 - radius, 0.0f);
    std::vector<Vec2> profile;
    for (int i = 0; i <= quarter; ++i)
        profile.push_back(onCircle(radius, i, 4 * quarter) - Vec2(0, shift));
    // Mirrors the lower half. A straight middle needs the widest point twice, as (1, -1) and (1,
    // 1) for radius 1 and height 4; without one, the second would be a duplicate.
    for (int i = shift > 0 ? quarter : quarter - 1; i >= 0; --i)
        profile.push_back(profile[i] * Vec2(1, -1));
    return lathe(std::move(profile), color, at);
}

Model& Model::frustum(float bottomRadius, float topRadius, float height, Color color, Placement at) {
    return lathe({{bottomRadius, -height / 2}, {topRadius, height / 2}}, color, at);
}

Model& Model::rod(Vec3 from, Vec3 to, float radius, Color color) {
    Placement between;
    // The cylinder stands along y, so it is first tipped onto z, which the look rotation then aims
    // along the rod.
    between.matrix = compose((from + to) / 2.0f, lookRotation(to - from) * turnAbout(axis::right, 90), Vec3(1));
    return cylinder(radius, glm::distance(from, to), color, between);
}

Model& Model::arc(float radius, float tubeRadius, float degrees, Color color, Placement at) {
    const int tubeSides = std::max(sides_ / 2, 6);
    std::vector<Vec2> tube;
    tube.reserve(tubeSides);

    for (int i = 0; i < tubeSides; ++i)
        tube.push_back(Vec2(radius, 0) + onCircle(tubeRadius, i, tubeSides));
    // A quarter turn with 10 sides needs 2.5 pieces, rounded up to 3.
    const int pieces = static_cast<int>(std::ceil(static_cast<float>(sides_) * std::abs(degrees) / 360));
    return add(primitives::revolution(tube, std::max(pieces, 1), degrees, smooth_), at, color);
}

Model& Model::lathe(std::vector<Vec2> profile, Color color, Placement at) {
    if (profile.size() < 2)
        return *this;
    // The revolution joins the last point to the first by itself, so a ring drops its repeated
    // point. An open profile is led to the axis instead: (r, -h), (r, h) gains (0, -h) and (0, h),
    // the flat ends.
    if (profile.front() == profile.back()) {
        profile.pop_back();
    } else {
        if (profile.front().x != 0)
            profile.insert(profile.begin(), Vec2(0, profile.front().y));
        if (profile.back().x != 0)
            profile.emplace_back(0, profile.back().y);
    }
    if (signedArea(profile) < 0)
        std::ranges::reverse(profile);
    return add(primitives::revolution(profile, sides_, 360, smooth_), at, color);
}

} // namespace engine
