#pragma once

#include "engine/math/vector.h"

#include <variant>
#include <vector>

/// The eighteen hand-made courses. Positions are world units on a field of 17.8 x 10 around the origin; rotations are
/// degrees; sprites are entries of the builder's lists of pictures.
namespace games::golf {

struct BlockPlan {
    engine::Vec2 position, scale;
    float rotation = 0;
    int sprite = 0;
    engine::Vec2 collider; ///< In the block's own units.
    float speed = 0;       ///< Degrees a frame; 0 stands still.
    int swingFrames = 0;   ///< 0 turns round and round.
};

struct CirclePlan {
    engine::Vec2 position;
    float scale = 1;
    int sprite = 0;
    float radius = 1; ///< In the circle's own units.
    bool runX = false, runY = false;
    engine::Vec2 far;
    float speedX = 0.1f, speedY = 0.1f;

    bool moving() const { return runX || runY; }
};

struct TrianglePlan {
    engine::Vec2 position;
    float rotation = 0;
    float scale = 1;
    int shape = 0; ///< Which of the triangle templates.
    int sprite = 0;
};

/// Links name obstacles of the same course by their place in the lists of their kind.
struct SwitchPlan {
    engine::Vec2 position;
    float speed = 0; ///< Degrees a frame.
    std::vector<int> cubes, circles, triangles;
};

using ObstaclePlan = std::variant<BlockPlan, CirclePlan, TrianglePlan, SwitchPlan>;

/// In the order in which they are built. Empty for a course that does not exist.
const std::vector<ObstaclePlan>& courseLayout(int level);

/// Every switch has this scale.
inline constexpr float switchScale = 0.7f;

} // namespace games::golf
