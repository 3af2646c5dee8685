#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// Makes something that appears in the distance grow out of the ground instead of popping up: from nothing to its
/// own scale, easing out, over a moment after it starts.
class GrowIn : public Component {
public:
    float seconds = 0.4f;

    void onStart() override;
    void onAnimate() override;

private:
    Vec3 fullScale_{1};
    float grown_ = 0;
};

} // namespace engine
