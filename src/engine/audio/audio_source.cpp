/*
 * Starts, stops and pauses playback by working directly on the voices that Audio holds, matching
 * them by the address of their source. Apart from its one-shots a source has one main voice, which
 * play replaces, so a repeated play restarts the clip instead of layering it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace engine {

AudioSource::~AudioSource() {
    // Voices refer to the source by address, so they are stopped before it goes. At shutdown the
    // audio service may already be gone, and stop needs it.
    if (services().find<Audio>())
        stop();
}

void AudioSource::play() {
    if (!canPlay())
        return;
    const auto isMain = [this](const Audio::Voice& voice) { return voice.source == this && !voice.oneShot; };
    const auto main = std::ranges::find_if(audio().voices_, isMain);
    // Only a paused voice of the same clip goes on; with another clip set, play starts afresh.
    if (main != audio().voices_.end() && main->paused && main->clip == clip)
        return resume();
    audio().stopIf(isMain);
    audio().start({.clip = clip, .source = this, .oneShot = false});
}

void AudioSource::playOneShot(const AudioClip& shot, float volumeScale) {
    if (canPlay())
        audio().start({.clip = shot, .volume = volumeScale, .source = this});
}

void AudioSource::stop() {
    audio().stopIf([this](const Audio::Voice& voice) { return voice.source == this; });
}

void AudioSource::pause() {
    setPaused(true);
}

void AudioSource::resume() {
    setPaused(false);
}

bool AudioSource::isPlaying() const {
    return std::ranges::any_of(audio().voices_,
                               [this](const Audio::Voice& voice) { return voice.source == this && !voice.paused; });
}

void AudioSource::onEnable() {
    if (playOnStart)
        play();
}

// Not `live`: another component's creation step may play a source whose own has yet to run.
bool AudioSource::canPlay() const {
    return enabled() && object().active();
}

void AudioSource::setPaused(bool paused) {
    for (Audio::Voice& voice : audio().voices_)
        if (voice.source == this)
            voice.paused = paused;
}

} // namespace engine
