#include "platform/graphics/world_pass.h"

#include "engine/graphics/screen.h"
#include "platform/graphics/effect_geometry.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

/// Triangles that a software driver is given to shade at a time (see `handOver`).
constexpr std::size_t trianglesAHandOver = 2000;

constexpr char skyShader[] = R"(
in vec2 place;
uniform vec3 right, up, forward, top, horizon;
out vec4 result;
void main() {
    // The top colour is reached about 30 degrees up, where the upper edge of a level view lies.
    float low = 1.0 - clamp(normalize(forward + right * place.x + up * place.y).y * 2.0, 0.0, 1.0);
    result = vec4(mix(top, horizon, low * low), 1.0);
})";

/// The directions through the view's four corners, unnormalised.
std::array<engine::Vec3, 4> cornerRays(const engine::View& view) {
    const float halfHeight = std::tan(engine::toRadians(view.lens.fieldOfView / 2));
    const engine::Vec2 halfView = engine::screenSize / engine::screenSize.y * halfHeight;
    const engine::Vec3 right = view.rotation * engine::axis::right * halfView.x,
                       up = view.rotation * engine::axis::up * halfView.y,
                       forward = view.rotation * engine::axis::forward;
    return {forward + right + up, forward - right + up, forward + right - up, forward - right - up};
}

/// Below the horizon the sky is its horizon colour alone. A view that looks down on a board sees nothing else, and a
/// clear fills it for a fraction of what shading every pixel costs a software driver.
bool seesOnlyTheHorizonColour(const engine::View& view) {
    return std::ranges::all_of(cornerRays(view), [](const engine::Vec3& ray) { return ray.y <= 0; });
}

QRect currentViewport() {
    std::array<GLint, 4> viewport{};
    gl().glGetIntegerv(GL_VIEWPORT, viewport.data());
    return {viewport[0], viewport[1], viewport[2], viewport[3]};
}

void clearColourInViewport(engine::Color color) {
    const QRect viewport = currentViewport();
    gl().glEnable(GL_SCISSOR_TEST);
    gl().glScissor(viewport.x(), viewport.y(), viewport.width(), viewport.height());
    gl().glClearColor(color.r, color.g, color.b, 1);
    gl().glClear(GL_COLOR_BUFFER_BIT);
    gl().glDisable(GL_SCISSOR_TEST);
}

} // namespace

void WorldPass::freeUnusedMeshes() {
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.source.expired(); });
}

void WorldPass::draw(const WorldFrame& frame) {
    const engine::WorldList& world = frame.world; // A reference, not a binding, so that a lambda can take it.
    const MeshBatches& batches = frame.batches;
    veil_ = frame.veil;
    const engine::Sky sky = veil_.over(world.sky);
    const bool skyIsLevel = sky.enabled && seesOnlyTheHorizonColour(world.view);
    if (skyIsLevel)
        clearColourInViewport(sky.horizon);
    // Copied before the meshes, which cover it where they lie: the same pixels as drawing it behind them.
    const bool skyCopied =
        sky.enabled && !skyIsLevel && sky_.copy(world.view, sky, currentViewport(), [&] { drawSky(world.view, sky); });
    gl().glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    gl().glEnable(GL_DEPTH_TEST);
    gl().glDepthFunc(GL_LEQUAL);
    gl().glDisable(GL_BLEND);
    drawBatches(world, batches.opaque);

    gl().glDepthMask(GL_FALSE);
    if (sky.enabled && !skyIsLevel && !skyCopied)
        drawSky(world.view, sky);

    gl().glEnable(GL_BLEND);
    gl().glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl().glEnable(GL_POLYGON_OFFSET_FILL); // Shadows and markings lie right on the ground.
    gl().glPolygonOffset(-1, -2);
    drawBatches(world, batches.transparent);
    drawEffects(world, frame.effects);

    gl().glDisable(GL_POLYGON_OFFSET_FILL);
    gl().glDepthMask(GL_TRUE);
    gl().glDisable(GL_DEPTH_TEST);
    // So that the world is shaded while the 2D layer over it is brought up to date.
    trianglesSinceHandOver_ = 0;
    gl().glFlush();
}

void WorldPass::drawBatches(const engine::WorldList& world, std::span<const MeshBatch> batches) {
    const engine::Material* inUse = nullptr;
    for (const auto& [mesh, material, mirrored, instances] : batches) {
        if (!inUse || *inUse != *material)
            useMaterial(world, *material);
        inUse = material;
        gl().glFrontFace(mirrored ? GL_CCW : GL_CW);
        bindMesh(*mesh);
        uploadInstances(instances);
        // In parts of about one hand-over each, so that many copies of a small mesh are not one long wait.
        const std::size_t triangles = (*mesh)->indices.size() / 3;
        const std::size_t part = std::max<std::size_t>(trianglesAHandOver / std::max<std::size_t>(triangles, 1), 1);
        for (std::size_t first = 0; first < instances.size(); first += part) {
            const std::size_t count = std::min(part, instances.size() - first);
            pointAtInstances(first);
            VertexArray::drawTriangles(0, (*mesh)->indices.size(), count);
            handOver(triangles * count);
        }
    }
}

/// A software driver shades nothing until it is told to start, and prepares the triangles on this thread alone:
/// handing over every few thousand lets its other threads shade those while this one prepares the next.
void WorldPass::handOver(std::size_t triangles) {
    trianglesSinceHandOver_ += triangles;
    if (trianglesSinceHandOver_ < trianglesAHandOver)
        return;
    trianglesSinceHandOver_ = 0;
    gl().glFlush();
}

void WorldPass::drawSky(const engine::View& view, const engine::Sky& sky) {
    if (!skyProgram_.isLinked())
        buildProgram(skyProgram_, wholeViewportShader, skyShader);
    const float halfHeight = std::tan(engine::toRadians(view.lens.fieldOfView / 2));
    const engine::Vec2 halfView = engine::screenSize / engine::screenSize.y * halfHeight;
    skyProgram_.bind();
    setUniform(skyProgram_, "right", view.rotation * engine::axis::right * halfView.x);
    setUniform(skyProgram_, "up", view.rotation * engine::axis::up * halfView.y);
    setUniform(skyProgram_, "forward", view.rotation * engine::axis::forward);
    setUniform(skyProgram_, "top", sky.top);
    setUniform(skyProgram_, "horizon", sky.horizon);
    drawWholeViewport();
}

void WorldPass::drawEffects(const engine::WorldList& world, const EffectGeometry& geometry) {
    if (geometry.runs.empty())
        return;
    effects_->upload(std::as_bytes(std::span(geometry.vertices)), geometry.indices, GL_STREAM_DRAW);
    bindInstances(std::array{MeshShaders::Instance{}});
    for (const auto& [picture, firstIndex, indexCount] : geometry.runs) {
        useMaterial(world, {.unlit = true, .doubleSided = true, .texture = picture});
        VertexArray::drawTriangles(firstIndex, indexCount);
    }
}

void WorldPass::useMaterial(const engine::WorldList& world, const engine::Material& material) {
    const std::shared_ptr<Texture> texture = material.texture.empty() ? nullptr : pictures_.tile(material.texture);
    if (texture)
        texture->bind();
    shaders_.use(world, material, texture != nullptr, veil_);
    setEnabled(GL_CULL_FACE, !material.doubleSided);
}

void WorldPass::bindMesh(const engine::SharedMesh& mesh) {
    Uploaded& uploaded = meshes_[&*mesh];
    if (uploaded.array)
        return uploaded.array->bind();
    std::vector<MeshShaders::Vertex> vertices(mesh->positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {mesh->positions[i], mesh->normals[i], mesh->uvs[i], mesh->colors[i]};
    uploaded = {mesh.pointer(), MeshShaders::makeVertexArray()};
    uploaded.array->upload(std::as_bytes(std::span(vertices)), mesh->indices, GL_STATIC_DRAW);
}

void WorldPass::bindInstances(std::span<const MeshShaders::Instance> instances) {
    uploadInstances(instances);
    pointAtInstances(0);
}

void WorldPass::uploadInstances(std::span<const MeshShaders::Instance> instances) {
    instances_.upload(GL_ARRAY_BUFFER, std::as_bytes(instances), GL_STREAM_DRAW);
}

void WorldPass::pointAtInstances(std::size_t first) {
    constexpr GLsizei stride = sizeof(MeshShaders::Instance);
    GLuint location = MeshShaders::firstInstanceLocation;
    for (std::size_t offset = 0; offset < stride; offset += sizeof(engine::Vec4), ++location) {
        gl().glEnableVertexAttribArray(location);
        gl().glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride, bufferOffset(first * stride + offset));
        gl().glVertexAttribDivisor(location, 1);
    }
}

} // namespace platform
