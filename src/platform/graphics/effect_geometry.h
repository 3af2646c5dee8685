#pragma once

#include "platform/graphics/mesh_shaders.h"

namespace platform {

/// Turns effects into triangles that face a 3D camera.
class EffectGeometry final : public engine::EffectSink {
public:
    struct Run {
        std::string picture; ///< Empty for lines.
        std::size_t firstIndex, indexCount = 0;
    };

    std::vector<MeshShaders::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;

    explicit EffectGeometry(const engine::View& view) : view_(view) {}

    void line(std::span<const Point> points) override;
    void picture(std::string_view picture, const Point& centre, float angle) override;

private:
    /// Joins the last four vertices, which zigzag.
    void addQuad(std::string_view picture);

    engine::View view_;
};

} // namespace platform
