/*
 * Looks up the camera and the world in the scene, and gets from a camera to its object and from a
 * ball to its controller.
 */
#include "ballmaze/shell/world_links.h"

#include "ballmaze/world/camera_controller.h"
#include "ballmaze/world/game_world.h"
#include "ballmaze/world/player_controller.h"
#include "engine/scene/scene.h"

namespace Marblo::WorldLinks {

engine::Handle<CameraController> findCamera() {
    return engine::find<CameraController>(engine::Search::Everything);
}

engine::Handle<GameWorld> findWorld() {
    return engine::find<GameWorld>(engine::Search::Everything);
}

// The handle is dereferenced unchecked, so it must hold a camera.
engine::Object& objectOf(const engine::Handle<CameraController>& camera) {
    return camera->object();
}

// Null if the object has no PlayerController; unlike MapObject::ballOf, it does not go on to the
// parents.
PlayerController* playerControllerOf(engine::Object& ball) {
    return ball.get<PlayerController>();
}

} // namespace Marblo::WorldLinks
