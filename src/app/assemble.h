#pragma once

#include "platform/services.h"

#include <cstdint>

namespace app {

/// Puts the platform's services, the engine's systems and the scenes together, and asks for the first scene.
/// The app and the tools share it, and differ only in the options and in the services they then replace.
void assemble(engine::Engine& engine, const platform::Options& options, std::uint64_t randomSeed);

} // namespace app
