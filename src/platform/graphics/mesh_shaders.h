#pragma once

#include "engine/graphics/world_list.h"
#include "platform/graphics/gl.h"
#include "platform/graphics/veil.h"

#include <array>

namespace platform {

/// The programs that draw meshes. Light is worked out per vertex, and a pixel pays only for what its surface uses.
class MeshShaders {
public:
    /// What a vertex and an instance hand to the shaders, at locations 0 to 3 and from `firstInstanceLocation` on.
    struct Vertex {
        engine::Vec3 position, normal;
        engine::Vec2 uv;
        engine::Color color;
    };
    struct Instance {
        std::array<engine::Vec4, 3> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}}; ///< Of the world matrix.
        engine::Color color;
    };
    static constexpr GLuint firstInstanceLocation = 4;

    static std::unique_ptr<VertexArray> makeVertexArray();

    /// Binds the program for a surface in that world, seen through the veil. The material's colour is left to the
    /// instances.
    void use(const engine::WorldList& world, const engine::Material& material, bool textured, const Veil& veil);

private:
    QOpenGLShaderProgram& program(bool textured, bool fogged, bool veiled);

    std::array<QOpenGLShaderProgram, 8> programs_;
};

} // namespace platform
