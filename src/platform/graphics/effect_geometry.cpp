/*
 * Builds triangles from lines and pictures, turned towards the camera. Both add vertices in pairs
 * and then call `addQuad`, which indexes the latest four and keeps neighbouring quads with the
 * same picture in one run.
 */
#include "platform/graphics/effect_geometry.h"

namespace platform {

using engine::Vec2;
using engine::Vec3;

void EffectGeometry::line(std::span<const Point> points) {
    Vec3 across;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& [position, width, color] = points[i];
        // Adds up the directions of the segments on both sides, so that a bend is mitred between
        // them. An end point stands in for its missing neighbour.
        const Vec3 along = engine::direction(points[std::min(i + 1, points.size() - 1)].position - position) +
                           engine::direction(position - points[i > 0 ? i - 1 : 0].position);
        // Seen end on, a line has no sideways direction, so the last one found is kept.
        if (const Vec3 side = engine::direction(glm::cross(along, position - view_.position)); side != Vec3())
            across = side;
        for (const float half : {-0.5f, 0.5f})
            vertices.push_back({position + across * width * half, engine::axis::up, {}, color});
        // Each quad shares two vertices with the one before: 4 points make 8 vertices and 3 quads.
        if (i > 0)
            addQuad({});
    }
}

void EffectGeometry::picture(std::string_view picture, const Point& centre, float angle) {
    const engine::Quat facing = view_.rotation * engine::turnAbout(engine::axis::forward, angle);
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)})
        vertices.push_back(
            {centre.position + facing * Vec3((uv - 0.5f) * centre.size, 0), engine::axis::up, uv, centre.color});
    addQuad(picture);
}

void EffectGeometry::addQuad(std::string_view picture) {
    if (runs.empty() || runs.back().picture != picture)
        runs.push_back({std::string(picture), indices.size()});
    const auto first = static_cast<std::uint32_t>(vertices.size() - 4);
    // With `first` 8, the triangles are 8, 9, 10 and 10, 9, 11, which wind the same way.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    runs.back().indexCount = indices.size() - runs.back().firstIndex;
}

} // namespace platform
