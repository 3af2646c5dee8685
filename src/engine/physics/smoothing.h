#pragma once

#include "engine/physics/simulation.h"

namespace engine::physics {

/// Shows bodies between their last two steps, and puts them back before the game goes on.
class Smoothing {
public:
    static Pose localPoseOf(const Object& object) { return {object.localPosition(), object.localRotation()}; }

    void beginStep() { moves_.clear(); }
    /// The step has just brought `object` from that local pose to its present one.
    void noteMove(Object& object, const Pose& from);

    /// Leaves alone whatever the game has written since the step.
    void show(float share);
    /// Keeps whatever the game has written since `show`.
    void restore();

private:
    struct Move {
        Handle<Object> object, parent;
        Pose from, to;
        std::optional<Pose> shown;

        bool valid() const { return object && object->parent() == parent.get(); }
    };

    std::vector<Move> moves_;
};

} // namespace engine::physics
