/*
 * Turns what a craft touches into a crash, a smashed obstacle or a shield, and times the gap
 * between a crash and the loss of the craft. Both crafts share the countdown: crash() starts it
 * and calls burst() at once, and onUpdate() calls lost() when it runs out. Those two hooks hand
 * over to the player that flies the craft.
 */
#include "games/pipe/avatar.h"

#include "engine/physics/collider_3d.h"
#include "engine/scene/object.h"
#include "engine/services/time.h"
#include "games/pipe/pipe_item.h"
#include "games/pipe/pipe_player.h"

namespace games::pipe {

namespace {

constexpr const char* obstacleTag = "obstacle";
constexpr const char* pickUpTag = "PickUp";

void setTrails(CraftCollider& craft, bool emitting) {
    for (auto* trail : {craft.trail1.get(), craft.trail2.get()})
        if (trail)
            trail->emitting = emitting;
}

void play(const engine::AudioClip& clip) {
    if (clip)
        engine::playOnce(clip);
}

// An item's collider sits on its look, below the object with the PipeItem, hence the search
// upwards. Anything that belongs to no item is simply destroyed.
void explodeItem(engine::Collider3D& touched) {
    if (auto* item = touched.object().getInParents<PipeItem>())
        item->explode();
    else
        touched.object().destroy();
}

} // namespace

bool CraftCollider::crash() {
    if (deathCountdown >= 0)
        return false;
    for (auto* blast : {explosion1.get(), explosion2.get()})
        if (blast)
            blast->play();
    setTrails(*this, false);
    play(crashSound);
    // A value of 0 or more also marks the crash as under way, so further touches are ignored until
    // onUpdate() puts it back to -1.
    deathCountdown = explosion1 ? explosion1->lifetime.max : 1.0f;
    burst();
    return true;
}

void CraftCollider::onUpdate() {
    if (deathCountdown < 0)
        return;
    deathCountdown -= engine::time().delta();
    if (deathCountdown > 0)
        return;
    deathCountdown = -1;
    setTrails(*this, true);
    lost();
}

void Avatar::onTriggerEnter3D(engine::Collider3D& other) {
    const std::string& tag = other.object().tag;
    if (tag == obstacleTag) {
        if (isInvincible) {
            explodeItem(other);
            play(smashSound);
        } else
            crash();
    } else if (tag == pickUpTag) {
        explodeItem(other);
        play(shieldSound);
        start(shield());
    }
}

// With the default values the 3 extra units a second last 2 seconds and the invincibility 4, since
// the second wait covers only the remaining 4 - 2. secondsToCancel must not be less than
// secondsToSlowDown.
engine::Routine Avatar::shield() {
    auto* power = object().getInChildren<PowerUp_Shield>(engine::Search::Everything);
    if (!power || !player)
        co_return;
    if (power->effect)
        power->effect->play();
    isInvincible = true;
    player->velocity += power->sheildExtraSpeed;
    co_await engine::seconds(power->secondsToSlowDown);
    if (player)
        player->velocity -= power->sheildExtraSpeed;
    co_await engine::seconds(power->secondsToCancel - power->secondsToSlowDown);
    isInvincible = false;
}

// A cancelled shield never takes its extra speed back, so the caller has to set the velocity:
// Player uses 0 at a crash and startVelocity at a start.
void Avatar::endShield() {
    cancelRoutines();
    isInvincible = false;
    if (auto* power = object().getInChildren<PowerUp_Shield>(engine::Search::Everything); power && power->effect)
        power->effect->stop();
}

void Avatar::burst() {
    if (player)
        player->playerBurst();
}

void Avatar::lost() {
    if (player)
        player->Die();
}

void AvatarPlayer2::onTriggerEnter3D(engine::Collider3D&) {
    crash();
}

void AvatarPlayer2::burst() {
    if (player)
        player->playerBurst();
}

void AvatarPlayer2::lost() {
    if (player)
        player->Die();
}

} // namespace games::pipe
