/*
 * Floor switches and the spikes that react to them. A switch counts the bodies on it and notifies
 * the game world only when the count leaves zero. Spikes flip their state on OnSwitchTriggered,
 * and they hurt and throw the ball only while they are up.
 */
#include "ballmaze/world/switch_tiles.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/game_world.h"
#include "ballmaze/world/player_controller.h"
#include "ballmaze/world/tile_kit.h"

namespace Marblo {
namespace {

/// Anything that rolls or is carried counts as pressing; the floor around does not.
bool presses(engine::Collider3D& other) {
    // Enter and exit must apply this same test, or DownCount would drift from the number of bodies
    // on the switch.
    return !other.isTrigger && other.body();
}

} // namespace

void SwitchTile::onTriggerEnter3D(engine::Collider3D& other) {
    if (!presses(other))
        return;
    // The first body takes the count from 0 to 1 and presses the switch; a second takes it from 1
    // to 2 and changes nothing else.
    if (DownCount++ != 0)
        return;
    tile_kit::flag(object(), "switch", true);
    if (auto* source = object().get<engine::AudioSource>())
        tile_kit::playEffect(*source, source->clip);
    if (CommonData::gameWorld)
        CommonData::gameWorld->OnSwitchTriggered();
}

void SwitchTile::onTriggerExit3D(engine::Collider3D& other) {
    // Reset can zero the count while a body is still on the switch, and that body's later exit
    // must not make it negative.
    if (!presses(other) || DownCount <= 0)
        return;
    if (DownCount-- == 1)
        tile_kit::flag(object(), "switch", false);
}

void SwitchTile::Reset() {
    DownCount = 0;
    tile_kit::flag(object(), "switch", false);
    tile_kit::play(object(), "ButtonStart");
}

void SwitchableSpikesTile::onStart() {
    // The tuning values replace whatever these fields held before.
    ExplosionForce = MainGame::tuningFloat("spikes_tile_force");
    ExplosionRadius = MainGame::tuningFloat("spikes_tile_radius");
    ExplosionUpwardsModifier = MainGame::tuningFloat("spikes_tile_upwards_mod");
    ForceState(EnabledAtStart);
}

void SwitchableSpikesTile::SetState(bool up) {
    SpikesActive = up;
    if (SpikesCollider)
        SpikesCollider->setEnabled(up);
}

void SwitchableSpikesTile::ForceState(bool up) {
    SetState(up);
    // Goes straight to the idle pose, whereas OnSwitchTriggered uses triggers to animate the
    // change.
    tile_kit::play(object(), up ? "IdleUp" : "IdleDown");
}

void SwitchableSpikesTile::OnSwitchTriggered() {
    const bool up = !SpikesActive;
    SetState(up);
    tile_kit::trigger(object(), up ? "spikes_up" : "spikes_down");
    // Clears the opposite trigger, which could still be pending after two quick toggles and would
    // then animate the spikes the wrong way.
    tile_kit::resetTrigger(object(), up ? "spikes_down" : "spikes_up");
}

void SwitchableSpikesTile::strike(engine::Collider3D& other) {
    if (!SpikesActive)
        return;
    PlayerController* ball = ballOf(other);
    if (!ball)
        return;
    ball->Hit(DamageAmount);
    if (auto* body = ball->object().get<engine::Body3D>())
        body->addExplosionImpulse(ExplosionForce, object().position(), ExplosionRadius, ExplosionUpwardsModifier);
    if (auto* source = object().get<engine::AudioSource>())
        tile_kit::playEffect(*source, source->clip);
}

} // namespace Marblo
