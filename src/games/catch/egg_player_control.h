#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/body_2d.h"
#include "engine/scene/template.h"

namespace games::catcher {

/// The catching character: runs with the board's sideways tilt and reacts to what it meets.
class EggPlayerControl : public engine::Component {
public:
    static inline engine::Handle<EggPlayerControl> instance;
    static constexpr float hitSeconds = 2, magnetSeconds = 20, effectSeconds = 4;

    engine::Handle<engine::Body2D> body;
    engine::Handle<engine::Animator> animator; ///< Flags "flap", "hit", "magnet", "isSpace"; trigger "eat".
    float sensitivity = 20;                    ///< World units a second at full tilt.
    engine::Vec3 faceLeft, faceRight;          ///< Local scales; set when it is created.
    engine::Handle<engine::Object> playerLvl1Pos, playerLvl2Pos;
    engine::AudioClip eatSound1, eatSound2, eatSound3, ouchSound;
    engine::Template partyParticles; ///< The catch effect.
    float xAccel = 0, yAccel = 0;

    /// 1 is the ground, 2 is space. Nothing in the game leaves the first world yet.
    void moveToWorld(int world);

    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    void eat(engine::Object& coin);
    void hitBy(engine::Object& weight);
    void wear(engine::Object& magnet);

    engine::TaskId magnetOff_{};
};

/// A trigger just above the character's head, which opens its mouth for a coin on its way in.
class EggPrepareToEat : public engine::Component {
public:
    engine::Handle<engine::Animator> animator; ///< The character's.
    engine::Handle<engine::Object> follow;     ///< The character, whom it keeps above.
    engine::Vec3 offset{0, 1.4f, 0};

    void onStep() override;
    void onTriggerEnter(engine::Collider2D& other) override;
};

} // namespace games::catcher
