#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/base/signal.h"
#include "engine/services/service.h"

#include <map>

namespace engine {

class AudioSource;

/// Keeps track of everything that plays. A clip is over when its length has passed in the frames' real time, whatever
/// the output is doing, so a run goes the same way with and without a sound device.
class Audio : public Service {
public:
    explicit Audio(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {}

    /// 0 to 1.
    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);

    /// The name of each clip as it starts, muted or not.
    Signal<const std::string&> clipStarted;

    void onFrameBegin() override;
    void onFrameEnd() override;

private:
    friend class AudioClip;
    friend class AudioSource;
    friend void playOnce(const AudioClip&, float);

    struct Voice {
        AudioClip clip;
        float volume = 1;
        /// Gives the voice its volume and pitch. It stops its voices before it goes.
        const AudioSource* source = nullptr;
        bool oneShot = true;
        bool paused = false;
        VoiceId id = 0;
        double secondsLeft = 0;
        VoiceSettings sent;
    };
    struct ClipFacts {
        std::optional<float> length;
        bool reported = false;
    };

    ClipFacts& factsOf(const AudioClip& clip);
    bool has(const AudioClip& clip) { return clip && factsOf(clip).length; }
    float length(const AudioClip& clip);
    void start(Voice voice);
    void stopIf(const std::function<bool(const Voice&)>& chosen);
    VoiceSettings settingsOf(const Voice& voice) const;

    std::unique_ptr<AudioOutput> output_;
    std::map<std::string, ClipFacts> clips_;
    std::vector<Voice> voices_;
    VoiceId lastVoice_ = 0;
    float masterVolume_ = 1;
};

inline Audio& audio() {
    return service<Audio>();
}

} // namespace engine
