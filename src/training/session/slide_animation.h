#pragma once

#include "engine/math/vector.h"
#include "training/session/training_flow.h"

namespace training {

/// A panel that eases to its parent's origin, or away to `outPosition`, and then reports its tag to the flow.
/// One that is there already reports in the next frame.
class SlideAnimation : public engine::Component {
public:
    engine::Vec3 outPosition;

    void AnimateIn();
    void AnimateOut();
    /// 1 when it is in, 0 when it is out.
    float presence() const;

    void onStart() override { flow_ = TrainingFlow::find(); }
    void onUpdate() override;

private:
    /// Returns how far from the origin it is then.
    float easeTowards(engine::Vec3 target);

    bool animateIn = false, animateOut = false;
    engine::Handle<TrainingFlow> flow_;
};

} // namespace training
