#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/body_2d.h"
#include "engine/scene/template.h"
#include "engine/services/random.h"

namespace games::catcher {

/// A falling coin, which a magnet draws sideways to the character.
class Coin : public engine::Component {
public:
    /// The magnet's pull would grow without bound as a coin reaches the character; nearer than this it stays put.
    static constexpr float nearestPull = 1;

    engine::Handle<engine::Object> player, topWall;
    float distanceMagnitude = 0;
    float gravitaion = 0;
    float sign = 1;
    bool taken = false; ///< Caught or missed: it counts once, though it may touch more than one thing.

    /// The sideways force of the magnet on a coin at `offset` from the character.
    static float pull(float coinMass, float playerMass, engine::Vec2 offset);

    void onCreate() override;
    void onUpdate() override;
};

/// A falling weight, which stuns the character it hits and bursts on the ground.
class Weight : public engine::Component {
public:
    bool spent = false; ///< It has burst, and harms nobody any more.

    /// Stops it and starts its burst, whose end destroys it.
    void blast();
    /// Called at the end of the burst.
    void destruct();
};

/// The ground under the character, which takes what was not caught.
class EggFloor : public engine::Component {
public:
    engine::Template particles; ///< Where a coin lands.
    engine::Vec3 distanceToFloor{0, 0.4f, 0};
    engine::AudioClip pickupsSound, weightSound;

    void onTriggerEnter(engine::Collider2D& other) override;
};

/// Shakes the camera while `EggGameManager::shake` lasts.
class CameraShake : public engine::Component {
public:
    engine::Handle<engine::Object> camTransform;
    float shakeAmount = 0.1f;
    float decreaseFactor = 0.6f;

    void onEnable() override;
    void onUpdate() override;

private:
    engine::Vec3 originalPos_;
    engine::Random random_{1};
};

/// Puts a side wall just outside the edge of the screen, whatever its shape.
class WallsRelocation : public engine::Component {
public:
    bool isLeftWall = false;
    float halfWidthSeen = 0; ///< World units from the middle of the screen to its right edge.

    void onStart() override;
};

/// Sizes the character by the stored difficulty.
class playerDifficulty : public engine::Component {
public:
    float easySize = 1.25f, mediumSize = 1, hardSize = 0.8f;

    static float sizeFor(const std::string& difficulty, float easy, float medium, float hard);
    void onStart() override;
};

/// The way to the second world: the character who reaches it goes up a level.
class rocket : public engine::Component {
public:
    void onTriggerEnter(engine::Collider2D& other) override;
};

/// The buttons of the menu and of the difficulty choice.
struct EggMenu {
    static void startGame();
    static void highScores();
    static void quit();
    /// Stores the difficulty and starts a game.
    static void DifficultyBtn(const std::string& difficulty);
};

} // namespace games::catcher
