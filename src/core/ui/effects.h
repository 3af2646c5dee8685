#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/math/curve.h"

namespace core {

/// Fades its object's `Sprite` out.
class sunnyAnimation : public engine::Component {
public:
    float counterTime = 2; ///< Seconds.

    void restartAnimation() { timer = counterTime; }

    void onStart() override { restartAnimation(); }
    void onUpdate() override;

private:
    float timer = 0;
};

/// Makes a curve available to every script. The first one created is the instance.
class CurvesHolder : public engine::Component {
public:
    static inline engine::Handle<CurvesHolder> instance;

    engine::Curve smoothDampCurve = engine::Curve::easeInOut({0, 0}, {1, 1});

    static engine::Handle<CurvesHolder> getInstance() { return instance; }

    void onCreate() override;
};

/// As an `AnimationState`'s `onEnter`: stops the animator there, in that state's pose.
struct AnimationDisabler {
    engine::Handle<engine::Animator> animator;

    void operator()() const { animator->setEnabled(false); }
};

class PlayEffects : public engine::Component {
public:
    /// Plays every particle emitter at or below its object.
    void PlayIt();
};

/// Destroys its object when the effect on it has had time to end.
class Particles : public engine::Component {
public:
    static constexpr float lifeSeconds = 5;

    void onStart() override { object().destroy(lifeSeconds); }
};

} // namespace core
