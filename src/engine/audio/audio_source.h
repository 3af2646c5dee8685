#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays clips for its object, in real time whatever the time scale. It falls silent when it is disabled or its object
/// is deactivated, and then ignores calls to play. Changes to its volume, pitch, loop and mute reach what is playing.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    AudioClip clip;
    float volume = 1; ///< 0 to 1.
    float pitch = 1;  ///< 2 is an octave up and twice as fast.
    bool loop = false;
    bool mute = false;
    /// Plays `clip` whenever the source becomes live.
    bool playOnStart = false;

    /// Plays `clip` from its start, or goes on after `pause`.
    void play();
    /// Plays another clip over whatever is playing, at `volume` times `volumeScale`.
    void playOneShot(const AudioClip& shot, float volumeScale = 1);
    /// These take in the one-shots too. A paused source is not playing.
    void stop();
    void pause();
    void resume();
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override { stop(); }

private:
    bool canPlay() const;
    void setPaused(bool paused);
};

} // namespace engine
