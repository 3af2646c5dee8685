/*
 * Runs small visual effects: a fade driven by a countdown, a shared curve and a group of emitters.
 */
#include "core/ui/effects.h"

#include "core/utilities/math_utils.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/services/time.h"

namespace core {

void sunnyAnimation::onUpdate() {
    if (timer <= 0)
        return;
    // The opacity is the share of time left: 0.5 of 2 seconds gives 0.25.
    object().require<engine::Sprite>().color =
        engine::colors::white.withAlpha(MyMathf::Remap(timer, 0, counterTime, 0, 1));
    timer -= engine::time().delta();
}

void CurvesHolder::onCreate() {
    if (!instance)
        instance = this;
}

void PlayEffects::PlayIt() {
    for (auto* emitter : object().getAllInChildren<engine::ParticleEmitter>())
        emitter->play();
}

} // namespace core
