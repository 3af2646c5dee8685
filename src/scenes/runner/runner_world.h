#pragma once

#include "engine/scene/scene.h"
#include "games/runner/camera_controller.h"
#include "games/runner/ground_manager.h"

namespace scenes::runner {

/// The parts of the world that the screen is wired to.
struct World {
    games::runner::GroundManager& ground;
    games::runner::CameraController& camera;
};

/// The strip, the lanes with their obstacles and coins, the piece, the camera and the lagoon around them.
World world(engine::Scene& scene);

} // namespace scenes::runner
