#pragma once

#include "engine/base/handle.h"
#include "engine/scene/object.h"

namespace Marblo {

class CameraController;
class GameWorld;
class PlayerController;

/// What the game's shell needs of the world, which lies a layer above it and defines these: the shell holds the
/// world's parts by name only.
namespace WorldLinks {

engine::Handle<CameraController> findCamera();
engine::Handle<GameWorld> findWorld();
/// The camera's object, which the music and the menus hang on; an empty handle throws.
engine::Object& objectOf(const engine::Handle<CameraController>& camera);
/// The ball's controller, or null.
PlayerController* playerControllerOf(engine::Object& ball);

} // namespace WorldLinks

} // namespace Marblo
