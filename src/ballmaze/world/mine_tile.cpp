/*
 * Runs a mine through launch, explosion and return. The ball leaving the trigger starts the
 * cooldown and the launch animation, the animation calls ExplodeMine, which hides the mine, and
 * the end of the cooldown shows it again.
 */
#include "ballmaze/world/mine_tile.h"

#include "ballmaze/shell/main_game.h"
#include "ballmaze/shell/scene_utilities.h"
#include "ballmaze/world/player_controller.h"
#include "ballmaze/world/tile_kit.h"
#include "engine/services/time.h"

namespace Marblo {

void MineTile::onStart() {
    // The tuning values replace the defaults from the class.
    ExplosionForce = MainGame::tuningFloat("mine_tile_force");
    ExplosionRadius = MainGame::tuningFloat("mine_tile_radius");
    UpwardsModifier = MainGame::tuningFloat("mine_tile_upwards_mod");
}

void MineTile::onStep() {
    // Zero means ready, so an idle mine does no work here.
    if (Cooldown <= 0)
        return;
    Cooldown -= engine::Time::step;
    if (Cooldown <= 0)
        finishCooldown();
}

void MineTile::finishCooldown() {
    Cooldown = 0;
    if (Mine)
        Mine->setActive(true);
}

void MineTile::onTriggerExit3D(engine::Collider3D& other) {
    // A mine that is still cooling down ignores the ball.
    if (Cooldown > 0 || !ballOf(other))
        return;
    Cooldown = TotalCooldownTime;
    tile_kit::trigger(object(), "launch_mine");
    if (auto* source = object().get<engine::AudioSource>())
        tile_kit::playEffect(*source, LaunchMineAudio);
}

void MineTile::ExplodeMine() {
    // Without a separate mine object the tile itself is the centre.
    engine::Object& origin = Mine ? *Mine : object();
    const engine::Vec3 centre = origin.position();
    if (Mine)
        Mine->setActive(false);
    PlayerController* ball = tile_kit::ball();
    // Damage needs the ball strictly inside the radius, while the impulse below is applied without
    // this test.
    if (ball && DamageAmount != 0 && glm::distance(ball->object().position(), centre) < ExplosionRadius)
        ball->Hit(DamageAmount);
    if (ExplosionTemplate)
        engine::spawn(ExplosionTemplate, centre, origin.rotation());
    if (ShrapnelTemplate)
        engine::spawn(ShrapnelTemplate, object().position(), object().rotation());
    if (engine::Body3D* body = tile_kit::ballBody())
        body->addExplosionImpulse(ExplosionForce, centre, ExplosionRadius, UpwardsModifier);
    if (auto* source = object().get<engine::AudioSource>(); source && !ExplosionAudio.empty()) {
        source->volume = tile_kit::effectsGain();
        PlayRandom(*source, ExplosionAudio);
    }
}

void MineTile::Reset() {
    // Ends a running cooldown at once, so the new attempt begins with the mine visible and ready.
    finishCooldown();
    tile_kit::play(object(), "Idle");
}

} // namespace Marblo
