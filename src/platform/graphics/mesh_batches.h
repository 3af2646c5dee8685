#pragma once

#include "platform/graphics/mesh_shaders.h"

namespace platform {

/// Copies of one mesh that one call can draw.
struct MeshBatch {
    const engine::SharedMesh* mesh;
    const engine::Material* material; ///< Of the first; the others' may differ in colour.
    bool mirrored;
    std::vector<MeshShaders::Instance> instances;
};

/// A frame's meshes in drawing order.
struct MeshBatches {
    std::vector<MeshBatch> opaque;      ///< Roughly the nearer first, so that hidden pixels are never shaded.
    std::vector<MeshBatch> transparent; ///< The farther first.

    explicit MeshBatches(const engine::WorldList& world);
};

} // namespace platform
