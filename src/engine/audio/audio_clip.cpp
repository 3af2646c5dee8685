/*
 * Passes questions about a clip to the audio service, and starts one-shot voices that have no
 * source.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio.h"

namespace engine {

bool AudioClip::exists() const {
    return audio().has(*this);
}

float AudioClip::length() const {
    return audio().length(*this);
}

void playOnce(const AudioClip& clip, float volume) {
    audio().start({.clip = clip, .volume = volume});
}

} // namespace engine
