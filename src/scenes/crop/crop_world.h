#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Shake;
}

namespace scenes::crop {

struct CropWorld {
    engine::Object& board; ///< The board model, which carries the sickles.
    engine::Object& rightSickle;
    engine::Object& leftSickle;
    engine::Shake& camera;
};

/// The farm: sky, hills, field, the planted kinds, and the board with its sickles.
CropWorld cropWorld(engine::Scene& scene, engine::Object& game);

} // namespace scenes::crop
