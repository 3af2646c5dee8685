#pragma once

#include "training/figure/posture.h"

namespace training {

/// Sizes in centimetres that the body and the drawn equipment agree on.
namespace equipment {
inline constexpr float boardRadius = 28;
inline constexpr float boardHeight = 9;
inline constexpr float chairHeight = 100;
} // namespace equipment

/// A point of a board's top, `offset` (x, z) from its middle.
engine::Vec3 onBoard(engine::Vec2 board, engine::Vec2 offset, engine::Vec2 tilt);

/// Every joint of a pose. Knees and elbows bend as far as the feet and the hands require.
struct Skeleton {
    struct Leg {
        engine::Vec3 hip, knee, ankle, heel, toe;
    };
    struct Arm {
        engine::Vec3 shoulder, elbow, hand;
    };

    engine::Vec3 pelvis, chest, head;
    engine::Vec3 up, facing; ///< Of the trunk and of the face; unit vectors.
    std::array<Leg, 2> legs;
    std::array<Arm, 2> arms;

    Skeleton() = default;
    Skeleton(const Pose& pose, const Stage& stage);
};

} // namespace training
