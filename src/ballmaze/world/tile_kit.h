#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body_3d.h"
#include "engine/scene/object.h"

#include <string>
#include <vector>

namespace Marblo {

class PlayerController;

/// What the tiles share: their animators, the ball's body and their sounds at the effects' volume.
namespace tile_kit {

/// Every animator under the tile, switched on first.
std::vector<engine::Animator*> animators(engine::Object& tile);
void play(engine::Object& tile, const std::string& state);
void trigger(engine::Object& tile, const std::string& name);
void resetTrigger(engine::Object& tile, const std::string& name);
void flag(engine::Object& tile, const std::string& name, bool value);
/// The ball's body, or null.
engine::Body3D* ballBody();
PlayerController* ball();
/// Plays at the volume that the sound-effect level gives.
void playEffect(engine::AudioSource& source, const engine::AudioClip& clip);
float effectsGain();

} // namespace tile_kit
} // namespace Marblo
