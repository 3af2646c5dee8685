#pragma once

#include "engine/graphics/mesh.h"
#include "scenes/kit/kit.h"

namespace scenes {

/// A low-poly saucer with a glass dome and a ring of lamps, one unit across its rim, standing along y.
engine::SharedMesh tiltSaucer();

/// A card with a saucer that tips with player one's board, over a caption. The card itself is a mesh, since meshes are
/// drawn before the canvas and a card of the canvas would hide the saucer.
kit::Object& saucerCard(kit::Object& parent, kit::Place place);

} // namespace scenes
