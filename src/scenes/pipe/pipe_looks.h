#pragma once

#include "games/pipe/pipe_system.h"

/// What the pipe game's worlds, crafts and items look like.
namespace scenes::pipe_looks {

/// The world looks in the order in which the flight reaches them: reef, ember, then nebula.
std::vector<games::pipe::PipeTemplate> worlds();

/// A saucer with a glass dome, in the given hull colour.
engine::SharedMesh craft(engine::Color hull);

} // namespace scenes::pipe_looks
