/*
 * Takes collectables and hazards from contact to removal. OnCollected and OnCollided each act
 * once, guarded by ended_, and start a playOut routine; that calls playEnding and destroys the
 * object after the time it returns. A collectable also watches its own depth and signals when it
 * reaches z 0.
 */
#include "games/motion/pickups.h"

#include "core/utilities/random_utils.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider_3d.h"
#include "games/motion/scenery_movers.h"

#include <algorithm>

namespace games::motion {

float playEnding(engine::Object& thing, const Ending& ending) {
    if (ending.effect) {
        engine::Object& burst = engine::spawn(ending.effect, thing);
        if (!ending.keepRotation)
            burst.setRotation({});
    }
    if (!ending.sounds.empty() && AudioManager::Instance)
        AudioManager::Instance->PlayEffect(core::RandomUtils::ChooseRandom(ending.sounds));
    // With its colliders off, the object causes no further contacts while its ending plays.
    for (engine::Collider3D* collider : thing.getAll<engine::Collider3D>())
        collider->setEnabled(false);
    float animationLength = 0;
    if (auto* animator = thing.get<engine::Animator>(); animator && animator->hasState(ending.animation)) {
        animator->play(ending.animation);
        animationLength = animator->stateLength();
    }
    // The longer of the two counts: an effect of 1 s with an animation of 0.6 s gives 1. The
    // sound's length is not included.
    return std::max(ending.effect ? ending.effectDuration : 0.0f, animationLength);
}

void Collectable::onUpdate() {
    // The flag limits this signal to one frame, although z stays below 0 afterwards.
    if (!passedOrigin_ && object().position().z <= 0) {
        passedOrigin_ = true;
        OnCollectablePassedOriginEvent.emit(*this);
    }
}

void Collectable::OnCollected() {
    // exchange sets the flag and returns its old value, so a repeated call ends here.
    if (std::exchange(ended_, true))
        return;
    OnCollectablePassedOriginEvent.emit(*this);
    start(playOut());
}

engine::Routine Collectable::playOut() {
    const float lasts = playEnding(object(), {effect, effectDuration, sounds, "Collect", false});
    co_await engine::nextFrame();
    object().destroy(lasts);
}

void Hazard::OnCollided() {
    if (std::exchange(ended_, true))
        return;
    for (const auto& part : _hideOnCollide)
        if (part)
            part->setActive(false);
    start(playOut());
}

engine::Routine Hazard::playOut() {
    const float lasts = playEnding(object(), {effect, effectDuration, sounds, "Collide", true});
    co_await engine::nextFrame();
    object().destroy(lasts);
}

} // namespace games::motion
