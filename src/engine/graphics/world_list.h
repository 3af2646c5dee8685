#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/effect.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_view.h"

namespace engine {

/// What the camera sees in depth in this frame, in tree order. Good until the end of the frame.
struct WorldList {
    View view;
    Lighting lighting;
    Fog fog;
    Sky sky;
    std::vector<const MeshView*> meshes;
    std::vector<const Effect*> effects;

    bool empty() const { return meshes.empty() && effects.empty() && !sky.enabled; }
};

WorldList worldList();

} // namespace engine
