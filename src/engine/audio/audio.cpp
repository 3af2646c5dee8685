/*
 * Keeps a list of voices and counts down their remaining time, while the output makes the sound.
 * `start` adds a voice and sends its first settings. Each frame begins by charging the time under
 * the settings last sent and dropping finished voices, and ends by sending the settings that have
 * changed. Changes to a source or to the master volume thus reach playing voices at the end of the
 * frame.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/services/log.h"
#include "engine/services/time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float lowestPitch = 0.1f, highestPitch = 3;

/// Unlike `std::clamp`, this gives `least` for a value that is not a number.
float bounded(float value, float least, float most) {
    return value > least ? std::min(value, most) : least;
}

} // namespace

void Audio::setMasterVolume(float volume) {
    masterVolume_ = bounded(volume, 0, 1);
}

void Audio::onFrameBegin() {
    for (Voice& voice : voices_) {
        // At pitch 2 a voice uses up two seconds of its clip per real second.
        if (!voice.sent.paused)
            voice.secondsLeft -= time().realDelta() * voice.sent.pitch;
        // Carries the overshoot into the next round: a clip of 2 seconds at -0.5 goes on with 1.5
        // left. `fmod` also copes with a frame longer than the clip.
        if (voice.sent.loop && voice.secondsLeft <= 0)
            voice.secondsLeft = length(voice.clip) + std::fmod(voice.secondsLeft, length(voice.clip));
    }
    // The output runs a little behind, and is left to play the tails.
    std::erase_if(voices_, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}

void Audio::onFrameEnd() {
    for (Voice& voice : voices_) {
        const VoiceSettings settings = settingsOf(voice);
        // Stores the new settings and compares the old ones in one go, so an unchanged voice
        // causes no call.
        if (std::exchange(voice.sent, settings) != settings)
            output_->change(voice.id, settings);
    }
}

Audio::ClipFacts& Audio::factsOf(const AudioClip& clip) {
    // The output is asked once per name; a missing clip is remembered too.
    const auto [entry, isNew] = clips_.try_emplace(clip.name());
    if (isNew)
        entry->second.length = output_->length(clip.name());
    return entry->second;
}

float Audio::length(const AudioClip& clip) {
    if (!clip)
        return 0;
    ClipFacts& facts = factsOf(clip);
    // `reported` limits the error to one for each name.
    if (!facts.length && !std::exchange(facts.reported, true))
        log::error("There is no audio clip named \"" + clip.name() + "\"");
    return facts.length.value_or(0);
}

void Audio::start(Voice voice) {
    voice.secondsLeft = length(voice.clip);
    // An empty, unknown or zero-length clip gets no voice and no signal, so `onFrameBegin` never
    // divides by a length of 0.
    if (voice.secondsLeft <= 0)
        return;
    voice.id = ++lastVoice_;
    voice.sent = settingsOf(voice);
    voices_.push_back(voice);
    output_->start(voice.id, voice.clip.name(), voice.sent);
    // Comes last, when the voice is listed; a listener may stop it, as `voice` here is a separate
    // copy.
    clipStarted.emit(voice.clip.name());
}

void Audio::stopIf(const std::function<bool(const Voice&)>& chosen) {
    // `chosen` is asked twice about each voice and must answer the same both times.
    for (const Voice& voice : voices_)
        if (chosen(voice))
            output_->stop(voice.id);
    std::erase_if(voices_, chosen);
}

VoiceSettings Audio::settingsOf(const Voice& voice) const {
    const AudioSource* source = voice.source;
    if (!source)
        return {.gain = bounded(voice.volume, 0, 1) * masterVolume_};
    // Bounded before the master volume applies: 2 times 0.8 counts as 1, and a master of 0.5 makes
    // it 0.5. A muted voice still runs on in time.
    return {.gain = source->mute ? 0 : bounded(voice.volume * source->volume, 0, 1) * masterVolume_,
            .pitch = bounded(source->pitch, lowestPitch, highestPitch),
            .loop = source->loop && !voice.oneShot,
            .paused = voice.paused};
}

} // namespace engine
