#pragma once

#include "engine/graphics/mesh.h"

/// The lane runner's low-poly look: a sunny causeway over a lagoon.
namespace scenes::runner {

/// One tile of the strip, 3.2 long, 0.5 thick and 1 across, centred on its origin.
engine::SharedMesh tile();
/// The piece: a round little runner whose feet are at its origin.
engine::SharedMesh runner();
/// Obstacle kinds, standing on their origin, about 1 across.
engine::SharedMesh crate();
engine::SharedMesh barrier();
engine::SharedMesh boulder();
/// A coin on edge, facing along x, centred on its origin.
engine::SharedMesh coin();
engine::SharedMesh palm();
engine::SharedMesh islet();
/// What floats on the lagoon, all in one mesh so that it costs one draw: wave crests everywhere but under the strip,
/// buoys along the lanes' edges and rocks with their surf, off the lanes' lines so that no turn of the view puts
/// them in the way. Its origin lies on the water.
engine::SharedMesh lagoonLife();
/// A little sailing boat floating on its origin, bow towards +x.
engine::SharedMesh sailboat();

} // namespace scenes::runner
