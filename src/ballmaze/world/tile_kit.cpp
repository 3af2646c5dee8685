/*
 * Shared helpers with which tiles drive the animators beneath them, find the ball and play sounds.
 * The ball and the gain are looked up through CommonData::mainGame on each call, and without a
 * game they come back as null and 1.
 */
#include "ballmaze/world/tile_kit.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/player_controller.h"

namespace Marblo::tile_kit {

// Both play and trigger go through here, so they also reach animators that had been switched off.
// flag and resetTrigger search for themselves and leave the enabled state alone.
std::vector<engine::Animator*> animators(engine::Object& tile) {
    std::vector<engine::Animator*> found = tile.getAllInChildren<engine::Animator>(engine::Search::Everything);
    for (engine::Animator* animator : found)
        animator->setEnabled(true);
    return found;
}

void play(engine::Object& tile, const std::string& state) {
    for (engine::Animator* animator : animators(tile))
        animator->play(state);
}

void trigger(engine::Object& tile, const std::string& name) {
    for (engine::Animator* animator : animators(tile))
        animator->setTrigger(name);
}

void resetTrigger(engine::Object& tile, const std::string& name) {
    for (engine::Animator* animator : tile.getAllInChildren<engine::Animator>(engine::Search::Everything))
        animator->resetTrigger(name);
}

void flag(engine::Object& tile, const std::string& name, bool value) {
    for (engine::Animator* animator : tile.getAllInChildren<engine::Animator>(engine::Search::Everything))
        animator->setFlag(name, value);
}

PlayerController* ball() {
    return CommonData::mainGame ? CommonData::mainGame->GetPlayerController() : nullptr;
}

// Null covers both a missing ball and a ball without a body, so callers need only one check.
engine::Body3D* ballBody() {
    PlayerController* controller = ball();
    return controller ? controller->object().get<engine::Body3D>() : nullptr;
}

float effectsGain() {
    return CommonData::mainGame ? CommonData::mainGame->effectsGain() : 1;
}

void playEffect(engine::AudioSource& source, const engine::AudioClip& clip) {
    if (!clip)
        return;
    // Overwrites the volume the source had, so a level set on it beforehand does not survive. An
    // empty clip returns earlier and leaves it untouched.
    source.volume = effectsGain();
    source.playOneShot(clip);
}

} // namespace Marblo::tile_kit
