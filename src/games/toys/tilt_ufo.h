#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace games {

/// Tips its object with player one's board: each frame its local angles become (-FB, -90, RL), read from the gym-mode
/// tilt reader on the same object, which it adds when the scene gave it none. RL stays within 25 degrees either way
/// and FB within 10.
class TiltUfo : public engine::Component {
public:
    /// The angles set last, in degrees.
    const engine::Vec3& lastAngles() const { return lastAngles_; }

    void onStart() override;
    void onUpdate() override;

    /// The local angles for a sideways and a forward/back angle.
    static engine::Vec3 anglesFor(float rl, float fb) { return {-fb, -90, rl}; }

private:
    engine::Vec3 lastAngles_{0, -90, 0};
};

} // namespace games
