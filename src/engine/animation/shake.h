#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/services/random.h"

namespace engine {

/// Jolts its object about its rest position for a moment, as a camera does on a knock. A shake that starts during
/// another one only lengthens it: the rest position stays the one from before the first.
class Shake : public Component {
public:
    float period = 0.01f; ///< Seconds between jolts.

    /// Jolts it to random points up to `radius` world units from its rest for that many seconds.
    void start(float radius, float seconds);
    bool shaking() const { return shaking_; }
    Vec3 restPosition() const { return rest_; }

    void onDisable() override { settle(); }

private:
    void jolt();
    void settle();

    Random random_{0x5EED};
    Vec3 rest_;
    float radius_ = 0;
    bool shaking_ = false;
    TaskId jolts_{}, end_{};
};

} // namespace engine
