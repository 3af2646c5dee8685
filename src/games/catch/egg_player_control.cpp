/*
 * Steers the character by the board's sideways tilt and turns each trigger contact into an effect
 * chosen by the tag of the thing met. Coins bring a point and extra time, weights cost time and
 * stun, and magnets switch on a shared flag. The stun and magnet states are statics of
 * EggGameManager, set here and cleared here by delayed tasks. A second component carries its own
 * trigger along with the character and starts the eating animation.
 */
#include "games/catch/egg_player_control.h"

#include "core/log/manager_script.h"
#include "core/utilities/random_utils.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider_2d.h"
#include "engine/services/log.h"
#include "games/catch/catch_items.h"
#include "games/catch/egg_game_manager.h"
#include "games/catch/egg_scoring.h"
#include "input/tilt/accel_manager_new.h"

#include <array>

namespace games::catcher {

namespace {

constexpr float spaceGravity = 0.2f;

// Without a clock in the scene the change is dropped.
void changeClock(float seconds) {
    if (EggTimer::instance)
        EggTimer::instance->timer += seconds;
}

} // namespace

void EggPlayerControl::onCreate() {
    instance = *this;
    if (!body)
        body = object().get<engine::Body2D>();
    faceLeft = object().localScale();
    // Negating x mirrors the character: a scale of (0.5, 0.5, 1) becomes (-0.5, 0.5, 1).
    faceRight = {-faceLeft.x, faceLeft.y, faceLeft.z};
}

void EggPlayerControl::onUpdate() {
    if (!body)
        return;
    if (EggGameManager::gotHit) {
        body->velocity = {};
        return;
    }
    const engine::Vec2 tilt = input::AccelManagerNew::getClampedAngleAsRatio();
    // The velocity and xAccel read here are still the last frame's, so the flag stays set for one
    // frame after the board is level.
    if (animator)
        animator->setFlag("flap", body->velocity.x != 0 || xAccel != 0 || tilt.x != 0);
    // This is a speed in spite of its name: at sensitivity 20 a tilt of 0.5 gives 10 units a
    // second at once.
    xAccel = sensitivity * tilt.x;
    body->velocity = {xAccel, 0};
    // At exactly zero neither branch runs, and the character keeps facing the way it last ran.
    if (xAccel > 0)
        object().setLocalScale(faceRight);
    else if (xAccel < 0)
        object().setLocalScale(faceLeft);
}

void EggPlayerControl::onTriggerEnter(engine::Collider2D& other) {
    engine::Object& thing = other.object();
    if (thing.tag == "PickUp")
        eat(thing);
    else if (thing.tag == "Damager")
        hitBy(thing);
    else if (thing.tag == "Hat")
        wear(thing);
}

void EggPlayerControl::eat(engine::Object& coin) {
    Coin* falling = coin.get<Coin>();
    // A further contact with a coin already taken must not score again. A "PickUp" without a Coin
    // component still counts.
    if (falling && falling->taken)
        return;
    if (falling)
        falling->taken = true;
    const std::array sounds{eatSound1, eatSound2, eatSound3};
    engine::playOnce(core::RandomUtils::ChooseRandom(sounds));
    if (partyParticles)
        engine::spawn(partyParticles, coin.position()).destroy(effectSeconds);
    coin.destroy();
    // Time is added even when this catch starts a new level instead of counting a point.
    EggPoints::addPoint();
    changeClock(EggTimer::bonusTime);
}

void EggPlayerControl::hitBy(engine::Object& weight) {
    Weight* falling = weight.get<Weight>();
    if (falling && falling->spent)
        return;
    engine::playOnce(ouchSound);
    if (falling)
        falling->blast();
    changeClock(-EggTimer::penaltyTime);
    EggGameManager::gotHit = true;
    if (animator)
        animator->setFlag("hit", true);
    after(hitSeconds, [this] {
        engine::log::info("####recoverfromhit");
        EggGameManager::gotHit = false;
        if (animator)
            animator->setFlag("hit", false);
    });
}

void EggPlayerControl::wear(engine::Object& magnet) {
    magnet.destroy();
    if (animator)
        animator->setFlag("magnet", true);
    EggGameManager::magnetOn = true;
    // A second magnet caught while the first still works starts its 20 seconds afresh.
    cancel(magnetOff_);
    // The task is kept so that a later magnet can cancel it.
    magnetOff_ = after(magnetSeconds, [this] {
        if (animator)
            animator->setFlag("magnet", false);
        EggGameManager::magnetOn = false;
    });
}

void EggPlayerControl::moveToWorld(int world) {
    // Every number other than 2 means the ground.
    const bool space = world == 2;
    if (animator)
        animator->setFlag("isSpace", space);
    const engine::Handle<engine::Object>& marker = space ? playerLvl2Pos : playerLvl1Pos;
    if (marker)
        object().setPosition(marker->position());
    if (!body)
        return;
    body->gravityScale = space ? spaceGravity : 0;
    if (!space) {
        object().setRotation({});
        body->velocity = {};
    }
}

void EggPrepareToEat::onStep() {
    if (follow)
        object().setPosition(follow->position() + offset);
}

void EggPrepareToEat::onTriggerEnter(engine::Collider2D& other) {
    engine::log::info("## PickUp eat");
    if (other.object().tag == "PickUp" && animator)
        animator->setTrigger("eat");
}

} // namespace games::catcher
