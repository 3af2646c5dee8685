#pragma once

#include "engine/ui/scrollbar.h"

namespace core {

/// Eases its object from one target to the next.
class AnimateToTarget : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>> targets;
    float animateSpeed = 1;    ///< The share of the remaining way, per second.
    float stopDistance = 0.1f; ///< In its parent's units.
    bool animationActive = false;
    int currentAnimation = -1; ///< The index of the target it is heading for.

    /// Activates the object and heads for that target, unless it has passed it already.
    void AnimateHigherIndex(int index);
    /// Heads for the next target, if there is one.
    void Animate();

    void onStep() override;
};

/// Spins its object.
class LoadingAnimation : public engine::Component {
public:
    float rotateSpeed = 200; ///< Degrees a second, counter-clockwise.

    void onUpdate() override;
};

/// Makes its object swell and shrink.
class textZoom : public engine::Component {
public:
    float scaleFactor = 0; ///< At its largest it has grown by 0.8 times this.

    void onUpdate() override;

private:
    static constexpr float speed = 1;
    static constexpr float max = 0.8f;

    float timer = 0;
    bool gettingBigger = true;
};

/// A scrollbar whose handle can be made to tumble.
class CustomScrollbar : public engine::Scrollbar {
public:
    void update();
};

} // namespace core
