#pragma once

#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body_2d.h"
#include "engine/ui/text.h"
#include "games/golf/finish.h"
#include "games/golf/game_setup.h"

namespace games::golf {

/// The golf ball, pushed by the tilt of its player's board.
class Sphere : public engine::Component {
public:
    static constexpr float stunSeconds = 1.51f;
    static constexpr engine::Color stunColour{0.5f, 0.5f, 0.5f, 1};

    engine::Handle<GameSetup> gameSetup;
    engine::Handle<Finish> finish;
    engine::Handle<engine::Text> TimeLabelUI;      ///< Optional: shows the course clock.
    engine::Handle<engine::ParticleEmitter> burst; ///< Optional: shows what the ball has touched.
    bool isPlayer2 = false;
    bool isacceleration = true;
    float maxspedX = 2; ///< Units a second.
    int level = 0;
    engine::Vec2 PrimaryBallStartLocation{7.6f, 0};
    bool isFinish = false;
    bool isStape = false;
    engine::Color startColour;

    /// The clock's text, "mm:ss", for that many seconds.
    static std::string clockText(double seconds);
    /// Where a ball starts on a course; the second player's a unit higher.
    static engine::Vec2 startOf(int course, bool secondPlayer);

    void levelCompleted();
    engine::Routine refisStape(float seconds);

    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onCollisionEnter(const engine::Collision2D& collision) override;

private:
    engine::Body2D& body() const { return object().require<engine::Body2D>(); }
    engine::Sprite& sprite() const { return object().require<engine::Sprite>(); }
    void steer();
    void damp();
    void backToStart();
    void closeGates();
    void flash(engine::Color colour, int particles);
};

} // namespace games::golf
