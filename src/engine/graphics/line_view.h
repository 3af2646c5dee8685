#pragma once

#include "engine/graphics/effect.h"

namespace engine {

/// A line through points, in `color`.
class LineView : public Effect {
public:
    std::vector<Vec3> points;
    bool worldSpace = false; ///< False: the points are local to the object.
    bool closed = false;
    float width = 0.1f;

    void describe(EffectSink& sink) const override;
};

} // namespace engine
