/*
 * Draws meshes with variants of one pair of shaders, each linked when first asked for. A call of
 * `use` picks the variant by texture, fog and veil, binds it and uploads the frame's and the
 * material's values; the copies to draw bring their own rows and tint at locations 4 to 7. The
 * vertex stage places and lights the surface and multiplies its colour by its alpha. The fragment
 * stage then applies texture, fog and veil in that order, and keeps the colour premultiplied
 * throughout.
 */
#include "platform/graphics/mesh_shaders.h"

#include "engine/graphics/screen.h"

namespace platform {
namespace {

// Normals go through the cofactors of the world matrix, so that they stay upright on unevenly
// scaled meshes without an inverse. Those cofactors flip when the matrix mirrors, which the sign
// of the determinant undoes; the 1e-30 keeps a flattened mesh, whose determinant is 0, from
// getting a sign of 0 and no light.
constexpr char vertexShader[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uvIn;
layout(location = 3) in vec4 colorIn;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;
uniform mat4 toView, projection;
uniform vec3 towardsSun, sun, skyAmbient, groundAmbient, emission;
uniform vec4 eye; // A point, or for a flat lens the direction towards it.
uniform vec4 tilingAndOffset;
uniform vec2 fogRange;
uniform bool unlit, doubleSided;
out vec4 color;
#ifdef TEXTURED
out vec2 uv;
#endif
#ifdef FOGGED
out float fog;
#endif

void main() {
    vec3 world = vec4(position, 1.0) * rows;
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 facing = normalize(normal * mat3(cross(y, z), cross(z, x), cross(x, y))) * sign(dot(cross(x, y), z) + 1e-30);
    if (doubleSided && dot(facing, eye.xyz - world * eye.w) < 0.0)
        facing = -facing;
    vec3 light = mix(groundAmbient, skyAmbient, facing.y * 0.5 + 0.5) + sun * max(dot(facing, towardsSun), 0.0);
    vec4 own = colorIn * tint;
    color = vec4(min(own.rgb * (unlit ? vec3(1.0) : light) + emission, 1.0) * own.a, own.a);

    vec4 seen = toView * vec4(world, 1.0);
    gl_Position = projection * seen;
#ifdef TEXTURED
    uv = (uvIn * tilingAndOffset.xy + tilingAndOffset.zw) * vec2(1.0, -1.0);
#endif
#ifdef FOGGED
    // Clamped only per pixel, or the fog would smear across a large face.
    fog = (seen.z - fogRange.x) / fogRange.y;
#endif
})";

// Fog and veil are scaled by `result.a`, or a transparent pixel would take on more of their colour
// than it covers.
constexpr char fragmentShader[] = R"(
in vec4 color;
out vec4 result;
#ifdef TEXTURED
in vec2 uv;
uniform sampler2D image;
#endif
#ifdef FOGGED
in float fog;
uniform vec3 fogColor;
#endif
#ifdef VEILED
uniform vec4 veil; // Premultiplied; its opacity is how much of the surface it hides.
#endif

void main() {
    result = color;
#ifdef TEXTURED
    result *= texture(image, uv);
#endif
#ifdef FOGGED
    result.rgb = mix(result.rgb, fogColor * result.a, clamp(fog, 0.0, 1.0));
#endif
#ifdef VEILED
    result.rgb = result.rgb * (1.0 - veil.a) + veil.rgb * result.a;
#endif
})";

// The view looks along +z, and the matrices are written column by column. With near 1 and far 3,
// the perspective depth is (2z - 3) / z, which gives -1 at z = 1 and 1 at z = 3.
engine::Mat4 projectionOf(const engine::View& view) {
    const engine::Vec2 scale = view.magnification(1) * 2 / engine::screenSize;
    const float near = view.lens.nearClip, far = view.lens.farClip, depth = far - near;
    if (view.lens.perspective)
        return {{scale.x, 0, 0, 0},
                {0, scale.y, 0, 0},
                {0, 0, (far + near) / depth, 1},
                {0, 0, -2 * far * near / depth, 0}};
    // Here w stays 1 and depth is linear: with the same planes it is z - 2, again from -1 to 1.
    return {{scale.x, 0, 0, 0}, {0, scale.y, 0, 0}, {0, 0, 2 / depth, 0}, {0, 0, -(far + near) / depth, 1}};
}

} // namespace

// The order gives the locations 0 to 3, so it must match the vertex shader's.
std::unique_ptr<VertexArray> MeshShaders::makeVertexArray() {
    return std::make_unique<VertexArray>(
        sizeof(Vertex), std::initializer_list<VertexArray::Attribute>{{3, GL_FLOAT, offsetof(Vertex, position)},
                                                                      {3, GL_FLOAT, offsetof(Vertex, normal)},
                                                                      {2, GL_FLOAT, offsetof(Vertex, uv)},
                                                                      {4, GL_FLOAT, offsetof(Vertex, color)}});
}

QOpenGLShaderProgram& MeshShaders::program(bool textured, bool fogged, bool veiled) {
    // The three flags form a number from 0 to 7: textured and veiled without fog is 4 + 1 = 5.
    QOpenGLShaderProgram& program = programs_[textured * 4 + fogged * 2 + veiled];
    if (!program.isLinked()) {
        // Both stages get the same defines, since a fragment input that the vertex stage does not
        // declare fails to link.
        const QByteArray options = QByteArray(textured ? "#define TEXTURED\n" : "") +
                                   (fogged ? "#define FOGGED\n" : "") + (veiled ? "#define VEILED\n" : "");
        buildProgram(program, options + vertexShader, options + fragmentShader);
    }
    return program;
}

void MeshShaders::use(const engine::WorldList& world, const engine::Material& material, bool textured,
                      const Veil& veil) {
    // Bound by position, so these names must follow the order of the members of `WorldList`.
    const auto& [view, lighting, fog, sky, meshes, effects] = world;
    const bool veiled = veil.opacity > 0;
    QOpenGLShaderProgram& shader = program(textured, fog.enabled, veiled);
    // Comes before the uniforms, which go to the bound program. Each program keeps its own values,
    // so a switch of variant needs them all again.
    shader.bind();
    setUniform(shader, "toView", view.worldToView());
    setUniform(shader, "projection", projectionOf(view));
    setUniform(shader, "eye",
               view.lens.perspective ? engine::Vec4(view.position, 1)
                                     : engine::Vec4(view.rotation * -engine::axis::forward, 0));
    setUniform(shader, "towardsSun", -engine::direction(lighting.sunDirection));
    setUniform(shader, "sun", lighting.sun);
    setUniform(shader, "skyAmbient", lighting.skyAmbient);
    setUniform(shader, "groundAmbient", lighting.groundAmbient);
    setUniform(shader, "emission", material.emission);
    shader.setUniformValue("unlit", material.unlit);
    shader.setUniformValue("doubleSided", material.doubleSided);
    // The texture repeats, so whole steps do not show: an offset of 3600.25 looks the same as
    // 0.25.
    if (textured) // An offset that has grown for an hour would cost the texture its precision.
        setUniform(shader, "tilingAndOffset", engine::Vec4(material.tiling, glm::fract(material.offset)));
    if (veiled)
        setUniform(shader, "veil", engine::Vec4(veil.colour, veil.opacity));
    if (fog.enabled) {
        // Keeps the shader from dividing by zero when fog ends where it starts, or before. With a
        // start of 10 and an end of 30, a vertex at depth 20 gets a fog of 0.5.
        constexpr float thinnest = 1e-3f;
        shader.setUniformValue("fogRange", fog.start, std::max(fog.end - fog.start, thinnest));
        setUniform(shader, "fogColor", fog.color);
    }
}

} // namespace platform
