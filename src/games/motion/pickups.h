#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/signal.h"
#include "engine/scene/template.h"

namespace games::motion {

/// Something the piece picks up for points; index 0 is the main collectable, which counts towards the level.
class Collectable : public engine::Component {
public:
    int _collectableIndex = 0;
    int _collectScore = 1;
    engine::Template effect; ///< Particles where it is picked up; they last `effectDuration` seconds.
    float effectDuration = 1;
    std::vector<engine::AudioClip> sounds; ///< One of them plays.

    /// Once when it first reaches the camera's depth, and again when it is picked up.
    static inline engine::Signal<Collectable&> OnCollectablePassedOriginEvent;

    bool collected() const { return ended_; }
    void OnCollected();

    void onUpdate() override;

private:
    engine::Routine playOut();

    bool passedOrigin_ = false, ended_ = false;
};

/// Something the piece must avoid: it costs points and a life.
class Hazard : public engine::Component {
public:
    int _collideScorePenalty = 1;
    engine::Template effect;
    float effectDuration = 1;
    std::vector<engine::AudioClip> sounds;
    std::vector<engine::Handle<engine::Object>> _hideOnCollide; ///< Its visible parts, hidden on contact.

    bool collided() const { return ended_; }
    void OnCollided();

private:
    engine::Routine playOut();

    bool ended_ = false;
};

/// Plays a pick-up out where it lies: particles, one of the sounds, the animation of that name. Returns how long that
/// takes, in seconds.
struct Ending {
    const engine::Template& effect;
    float effectDuration;
    const std::vector<engine::AudioClip>& sounds;
    std::string_view animation;
    bool keepRotation; ///< Whether the particles keep the template's own turn.
};
float playEnding(engine::Object& thing, const Ending& ending);

} // namespace games::motion
