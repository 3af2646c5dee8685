#pragma once

#include "engine/graphics/effect.h"

#include <deque>

namespace engine {

/// A line that follows where its object has been, thinning and fading with age.
class Trail : public Effect {
public:
    float lifetime = 0.5f; ///< Seconds.
    float width = 0.2f;
    float endWidth = 0;
    Color endTint{1, 1, 1, 0}; ///< Multiplies `color` at the old end.
    bool emitting = true;      ///< False lets what is there fade away.

    /// Call it after a jump, which would otherwise draw a streak.
    void clear() { marks_.clear(); }

    void onLateUpdate() override;
    void onDisable() override { clear(); }
    void describe(EffectSink& sink) const override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    std::deque<Mark> marks_; ///< The newest first.
};

} // namespace engine
