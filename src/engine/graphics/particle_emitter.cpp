/*
 * Simulates a particle effect on its own random stream. Enabling it can start a run; disabling it
 * ends the run and drops its particles. Each late update moves the living particles before it
 * emits new ones, so those first move in the next update. `describe` only reads the result.
 */
#include "engine/graphics/particle_emitter.h"

#include "engine/services/time.h"

#include <bit>

namespace engine {

void ParticleEmitter::onCreate() {
    // Emitters made at other times or places differ, yet every run of the app repeats.
    std::uint64_t seed = time().frame() + object().siblingIndex();
    const Vec3 position = object().position();
    for (const float coordinate : {position.x, position.y, position.z})
        seed = Random(seed).bits() ^ std::bit_cast<std::uint32_t>(coordinate);
    random_ = Random(seed);
}

void ParticleEmitter::onEnable() {
    if (playOnStart)
        play();
}

void ParticleEmitter::onDisable() {
    stop();
    clear();
}

void ParticleEmitter::play() {
    if (emitting_ && loop)
        return;
    // A running one-shot starts over here and keeps its particles. The burst waits for the next
    // update.
    emitting_ = burstDue_ = true;
    elapsed_ = owed_ = 0;
}

void ParticleEmitter::onLateUpdate() {
    if (!particles_.empty())
        move(time().delta());
    if (emitting_)
        run(time().delta());
}

void ParticleEmitter::move(float seconds) {
    // Outside world space, velocities are relative to the object, so gravity is turned back from
    // the world's axes into the object's frame.
    const Vec3 pull = (worldSpace ? gravity : inverse(object().rotation()) * gravity) * unit();
    // Exponential decay makes drag independent of frame length: two steps of 0.01 s keep as much
    // speed as one of 0.02 s.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * kept + pull * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::run(float seconds) {
    // Fractions are carried over: at 10 a second, a step of 0.25 s owes 2.5, emits 2 and keeps
    // 0.5. Without a loop, the last step is cut at the run's end.
    owed_ += rate * (loop ? seconds : std::min(seconds, duration - elapsed_));
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    emit(due + (std::exchange(burstDue_, false) ? burst : 0));

    elapsed_ += seconds;
    if (elapsed_ >= duration) {
        elapsed_ = 0;
        emitting_ = burstDue_ = loop;
    }
}

void ParticleEmitter::emit(int count) {
    if (count <= 0)
        return;
    const bool flat = !amongMeshes();
    const float scale = unit();
    // Particles over the limit are dropped, not postponed.
    for (; count > 0 && particles_.size() < maxParticles; --count)
        particles_.push_back(launch(flat, scale));
}

ParticleEmitter::Particle ParticleEmitter::launch(bool flat, float scale) {
    constexpr float anyWay = 180;
    const Vec3 outward = heading(axis::up, anyWay, flat);
    // In the flat case the square root spreads starts evenly over the disc; without it they would
    // crowd the centre.
    Vec3 start = outward * radius * std::sqrt(random_.unit());
    if (shape == Shape::Box)
        start = boxSize * Vec3{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), flat ? 0 : draw({-0.5f, 0.5f})};
    const Vec3 way = shape == Shape::Sphere ? outward : heading(direction, spread, flat);

    Particle particle{start * scale, way * draw(speed) * scale, draw(size) * scale, 0, draw(spin), draw(lifetime)};
    if (particle.spin != 0)
        particle.angle = draw({0, 360});
    if (!palette.empty())
        particle.color = random_.pick(palette);
    // Converted once at birth, so the particle no longer follows the object.
    if (worldSpace) {
        particle.position = object().position() + object().rotation() * particle.position;
        particle.velocity = object().rotation() * particle.velocity;
    }
    return particle;
}

/// A unit vector, evenly spread over all that lie within `degrees` of `around`.
Vec3 ParticleEmitter::heading(Vec3 around, float degrees, bool flat) {
    if (flat)
        return turnAbout(axis::forward, draw({-degrees, degrees})) * engine::direction(Vec3(around.x, around.y, 0));
    // Equal steps of cosine cover equal areas of a sphere, so drawing the cosine spreads the
    // headings evenly. For 60 degrees it lies between 0.5 and 1.
    const float along = draw({std::cos(toRadians(degrees)), 1});
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float turn = draw({0, 2 * pi});
    return lookRotation(around) * Vec3(across * std::cos(turn), across * std::sin(turn), along);
}

void ParticleEmitter::describe(EffectSink& sink) const {
    const Vec3 origin = worldSpace ? Vec3() : object().position();
    const Quat rotation = worldSpace ? Quat() : object().rotation();
    for (const Particle& particle : particles_) {
        // Halfway through its life, with an end scale of 0.5, a particle has 0.75 of its size but
        // is only a quarter of the way to its end tint.
        const float age = shareOf(0, particle.lifetime, particle.age);
        const Color start = color * particle.color;
        // Squared, so that a particle keeps its colour for most of its life.
        sink.picture(picture,
                     {origin + rotation * particle.position, particle.size * blend(1.0f, endScale, age),
                      blend(start, start * endTint, age * age)},
                     particle.angle);
    }
}

} // namespace engine
