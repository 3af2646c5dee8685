#pragma once

#include "platform/graphics/pictures.h"
#include "platform/graphics/sky_image.h"
#include "platform/graphics/world_signature.h"

namespace platform {

/// Draws what has depth: the opaque meshes, the sky behind them, the transparent meshes, then lines and particles.
class WorldPass {
public:
    explicit WorldPass(Pictures& pictures) : pictures_(pictures) {}

    /// All of it seen through its veil.
    void draw(const WorldFrame& frame);
    /// Whether `draw` sets every pixel of the viewport, so that it needs no clearing first.
    static bool fillsViewport(const engine::WorldList& world) { return world.sky.enabled; }
    /// Call it once a frame, before `draw`.
    void freeUnusedMeshes();

private:
    struct Uploaded {
        std::weak_ptr<const engine::Mesh> source;
        std::unique_ptr<VertexArray> array;
    };

    void drawBatches(const engine::WorldList& world, std::span<const MeshBatch> batches);
    void drawSky(const engine::View& view, const engine::Sky& sky);
    void drawEffects(const engine::WorldList& world, const EffectGeometry& geometry);
    void useMaterial(const engine::WorldList& world, const engine::Material& material);
    void bindMesh(const engine::SharedMesh& mesh);
    void bindInstances(std::span<const MeshShaders::Instance> instances);
    void uploadInstances(std::span<const MeshShaders::Instance> instances);
    /// Makes the instance that the buffer holds at `first` the first of the next draw.
    void pointAtInstances(std::size_t first);
    void handOver(std::size_t triangles);

    Pictures& pictures_;
    MeshShaders shaders_;
    QOpenGLShaderProgram skyProgram_;
    std::map<const engine::Mesh*, Uploaded> meshes_;
    std::unique_ptr<VertexArray> effects_ = MeshShaders::makeVertexArray();
    Buffer instances_;
    SkyImage sky_;
    Veil veil_; ///< Of the frame being drawn.
    std::size_t trianglesSinceHandOver_ = 0;
};

} // namespace platform
