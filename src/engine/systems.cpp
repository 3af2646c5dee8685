/*
 * Registers the engine's own services; the order of the calls matters, because hooks run in the
 * order of providing.
 */
#include "engine/systems.h"

#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/engine.h"
#include "engine/services/input.h"
#include "engine/services/random.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/interaction.h"

namespace engine {

void provideSystems(Engine& engine, std::uint64_t randomSeed) {
    Services& services = engine.services;
    services.provide<Random>(randomSeed);
    // Provided ahead of physics and `Interaction`, so that its hooks have run before theirs.
    services.provide<Input>();
    services.provide<Physics2D>();
    services.provide<Physics3D>();
    services.provide<Interaction>();
    services.provide<ImmediateGui>();
}

} // namespace engine
