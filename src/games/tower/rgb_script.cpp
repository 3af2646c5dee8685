/*
 * Drives one shared colour cycle for the tower. RGBscript advances the static index and blend, and
 * the other components copy currentColor in their own updates, so they need a running RGBscript to
 * change colour.
 */
#include "games/tower/rgb_script.h"

#include "engine/graphics/sprite.h"
#include "engine/services/time.h"

#include <algorithm>

namespace games {

void RGBscript::onStart() {
    i = 0;
    t = 0;
    currentColor = colors[0];
}

void RGBscript::onUpdate() {
    advance(engine::time().delta());
}

void RGBscript::advance(float seconds) {
    t += seconds * rate;
    currentColor = engine::blend(colors.at(i), colors.at(i + 1), std::min(t, 1.0f));
    if (auto* sprite = object().get<engine::Sprite>())
        sprite->color = currentColor;
    if (t > 1) {
        t = 0;
        // Wrapping at lastIndex keeps i + 1 inside the list: i goes from 6 straight to 0. The
        // first and last colours are both white, so the wrap shows no jump.
        if (++i >= lastIndex)
            i = 0;
    }
}

void RGBscriptChild::onUpdate() {
    if (auto* sprite = object().get<engine::Sprite>())
        sprite->color = RGBscript::currentColor;
}

void RGBparticlesScript::onUpdate() {
    t += engine::time().delta() * rate;
    if (t > 1) {
        t = 0;
        if (++i >= static_cast<int>(colors.size()) - 1)
            i = 0;
    }
    if (auto* particles = object().get<engine::ParticleEmitter>())
        particles->color = RGBscript::currentColor;
}

} // namespace games
