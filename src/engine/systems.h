#pragma once

#include <cstdint>

namespace engine {

class Engine;

/// Provides the services that are the engine's own and need no platform, such as input and physics. Call it after
/// providing those that bring events from outside, so that a frame sees them first.
void provideSystems(Engine& engine, std::uint64_t randomSeed);

} // namespace engine
