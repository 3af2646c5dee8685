#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/trail.h"

namespace games::pipe {

class Player;
class PipePlayer2;

/// What a craft can pick up.
class PowerUp : public engine::Component {};

/// A few seconds in which obstacles are smashed, with a burst of speed for the first of them.
class PowerUp_Shield : public PowerUp {
public:
    float secondsToCancel = 4;
    float secondsToSlowDown = 2;
    float sheildExtraSpeed = 3; ///< Units a second.
    engine::Handle<engine::ParticleEmitter> effect;
};

/// The crash countdown and effects that both crafts' colliders share.
class CraftCollider : public engine::Component {
public:
    engine::Handle<engine::Trail> trail1, trail2;
    engine::Handle<engine::ParticleEmitter> explosion1, explosion2;
    engine::Handle<engine::Object> explosions;
    float deathCountdown = -1; ///< Seconds until the craft is lost; -1 while no crash is under way.
    engine::AudioClip crashSound;

    void onUpdate() override;

protected:
    /// Starts a crash unless one is under way; returns whether it did.
    bool crash();
    virtual void burst() = 0;
    virtual void lost() = 0;
};

/// The first craft's collider: obstacles crash it, unless a shield smashes them, and pick-ups start a shield.
class Avatar : public CraftCollider {
public:
    engine::Handle<Player> player;
    bool isInvincible = false;
    engine::AudioClip shieldSound, smashSound;

    /// Whatever shield is running ends, with its invincibility. The speed is the flight's to set.
    void endShield();

    void onTriggerEnter3D(engine::Collider3D& other) override;

private:
    engine::Routine shield();
    void burst() override;
    void lost() override;
};

/// The second craft's collider: whatever it touches crashes it.
class AvatarPlayer2 : public CraftCollider {
public:
    engine::Handle<PipePlayer2> player;

    void onTriggerEnter3D(engine::Collider3D& other) override;

private:
    void burst() override;
    void lost() override;
};

} // namespace games::pipe
