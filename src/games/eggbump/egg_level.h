#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/ui/text.h"

#include <array>

namespace games::eggbump {

/// The level, the bar's length and the label that announces a level.
class eggLevel : public engine::Component {
public:
    static inline engine::Handle<eggLevel> instance;
    static inline int level = 1;
    static inline int groundLength = 0;  ///< World units.
    static constexpr int shortening = 5; ///< Each level takes this much off the bar, down to this length.

    int startingLength = 16;
    engine::Handle<engine::ParticleEmitter> particles;
    engine::AudioClip levelSound;
    engine::Handle<engine::Object> ground, ball;
    engine::Vec3 LevelLabelStartPos{0, -450, 0};
    float animateSpeed = 2, minAnimateSpeed = 13, stopLabelAt = 37;
    engine::Handle<engine::Text> label;
    bool animateLabel = false;
    float currentAnimateSpeed = 0;
    engine::Vec3 ballStart;

    /// The bar at a level, never shorter than `shortening`.
    static int lengthAt(int startingLength, int level);
    void nextLevel();
    /// Back to the launch level with full lives; the clock runs on.
    void restartGame();
    void startAnimation();

    void onCreate() override { instance = *this; }
    void onStart() override;
    void onUpdate() override;

private:
    void resetBall();
    void setBarLength();
};

class eggLives : public engine::Component {
public:
    static inline int lives = 3;
    static inline engine::Handle<eggLives> instance;
    static constexpr int fullLives = 3;
    std::vector<engine::Handle<engine::Object>> livesImages;

    void removeLife();
    void resetLives();

    void onCreate() override { instance = *this; }
    void onStart() override { resetLives(); }
};

class eggPoints : public engine::Component {
public:
    static inline int points = 0;
    static inline engine::Handle<eggPoints> instance;
    engine::Handle<engine::Text> label;

    static void addPoint() { ++points; }
    static void resetPoints() { points = 0; }

    void onCreate() override;
    void onUpdate() override;
};

/// The sky, whose colour follows the level.
class eggBackground : public engine::Component {
public:
    static inline engine::Handle<eggBackground> instance;
    static constexpr std::array bgcolor{engine::Color::bytes(0, 173, 238), engine::Color::bytes(0, 125, 196),
                                        engine::Color::bytes(3, 69, 161)};

    engine::Handle<engine::Camera> background; ///< Its clear colour is the sky.

    void changeBG(int level);
    void onCreate() override { instance = *this; }
};

} // namespace games::eggbump
