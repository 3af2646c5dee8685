#pragma once

#include "engine/graphics/mesh.h"
#include "engine/math/color.h"

#include <map>
#include <string>

/// How each motion game looks and sounds; the rules are the same for all.
namespace scenes::motion {

/// A model that the game's data file can name as a pick-up or a hazard.
struct Prop {
    engine::SharedMesh mesh;
    float radius = 3;  ///< Of its trigger, in world units.
    float spin = 0;    ///< Degrees a second about the up axis.
    float bob = 0;     ///< World units up and down.
    engine::Vec3 rock; ///< Degrees to each side about each axis, like wings or a buoy.
    int score = 1;     ///< Points for a pick-up, or what a hazard costs.
};

struct MotionLook {
    std::string key; ///< Names its data file, texts, pictures and sounds.
    engine::Color skyTop, horizon, ground, groundStripe;
    engine::SharedMesh piece, pieceTwo, body, floor, scenery;
    std::map<std::string, Prop> props;
    std::vector<engine::Color> sparkle, crash; ///< Particles of a pick-up and a hit.
    bool flies = false;                        ///< Whether the piece hangs in the air, so a shadow would mislead.
};

const MotionLook& riverLook();
const MotionLook& skyLook();
const MotionLook& snowLook();

} // namespace scenes::motion
