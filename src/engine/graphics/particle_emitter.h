#pragma once

#include "engine/graphics/effect.h"
#include "engine/services/random.h"

namespace engine {

/// Throws out little pictures that fly, shrink and fade. In 2D and on a canvas they stay in the x-y plane.
/// Its random numbers are its own, so an effect never changes the course of a game.
class ParticleEmitter : public Effect {
public:
    /// Each particle draws its own value from between the two.
    struct Range {
        float min = 0, max = min;
    };
    enum class Shape {
        Sphere, ///< From within `radius`, outwards.
        Cone,   ///< From within `radius`, up to `spread` away from `direction`.
        Box,    ///< From within `boxSize`, likewise.
    };

    int burst = 0;      ///< Particles at the start of each run.
    float rate = 0;     ///< Particles a second throughout a run.
    float duration = 1; ///< Seconds of a run.
    bool loop = false;
    bool playOnStart = true; ///< Also each time its object is activated.
    std::size_t maxParticles = 500;

    Shape shape = Shape::Sphere;
    float radius = 0;
    Vec3 boxSize{1};
    Vec3 direction = axis::up; ///< Turns with the object.
    float spread = 25;         ///< Degrees.
    bool worldSpace = true;    ///< False: the particles move along with the object.

    Range lifetime{0.6f, 1}; ///< Seconds.
    Range speed{1, 3};
    Vec3 gravity;   ///< An acceleration along the world's axes.
    float drag = 0; ///< How fast the speed dies away, per second.
    Range spin;     ///< Degrees a second. A particle that spins starts at a random angle.

    std::string picture{softDot};
    Range size{0.15f, 0.3f};
    float endScale = 0.5f;      ///< Multiplies the size at the end of a life.
    std::vector<Color> palette; ///< Each particle takes one of these, if there are any, times `color`.
    Color endTint{1, 1, 1, 0};  ///< Multiplies the colour at the end of a life.

    /// Starts a run; a loop that is running just goes on.
    void play();
    /// Ends the run. The particles live out their lives.
    void stop() { emitting_ = false; }
    void clear() { particles_.clear(); }
    /// Throws out that many at once, run or no run.
    void emit(int count);
    bool isEmitting() const { return emitting_; }
    /// Emitting, or with particles left.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    std::size_t particleCount() const { return particles_.size(); }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;
    void describe(EffectSink& sink) const override;

private:
    struct Particle {
        Vec3 position, velocity; ///< World units; unless in world space, relative to the object's position and turn.
        float size, angle, spin, lifetime;
        Color color;
        float age = 0;
    };

    void move(float seconds);
    void run(float seconds);
    Particle launch(bool flat, float scale);
    Vec3 heading(Vec3 around, float degrees, bool flat);
    float draw(Range range) { return random_.between(range.min, range.max); }

    Random random_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool burstDue_ = false;
    float elapsed_ = 0;
    float owed_ = 0; ///< The part of a particle that the rate has not yet paid out.
};

} // namespace engine
