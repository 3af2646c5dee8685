/*
 * Plays sounds through the Audio service into an output that makes no noise but keeps the settings
 * of each sounding voice. Sources and playOnce reach Audio, Audio calls the output, and the tests
 * read the map that the output fills. Sounds last by the clip length that the output reports, so
 * frames have to run before a clip can end.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Every clip but "absent" lasts a second.
class RecordingOutput : public AudioOutput {
public:
    // Holds just the voices that sound now: start adds one and stop takes it out.
    std::map<VoiceId, VoiceSettings> heard;

    std::optional<float> length(const std::string& clip) override {
        return clip == "absent" ? std::nullopt : std::optional(1.0f);
    }
    void start(VoiceId id, const std::string&, const VoiceSettings& settings) override { heard[id] = settings; }
    // at() throws for an unknown voice, so a change sent before start or after stop does not pass
    // unnoticed.
    void change(VoiceId id, const VoiceSettings& settings) override { heard.at(id) = settings; }
    void stop(VoiceId id) override { heard.erase(id); }
};

class Sound : public testing_support::EngineTest {
protected:
    Sound() {
        app.services.provide<Audio>(std::move(output));
        source.clip = "tune";
        runFrames();
    }

    std::unique_ptr<RecordingOutput> output = std::make_unique<RecordingOutput>();
    // Bound while output still owns the object, so it must be declared after output. The
    // constructor body then moves the pointer into the service, which leaves the object itself,
    // and this reference, in place.
    const std::map<VoiceId, VoiceSettings>& heard = output->heard;
    AudioSource& source = create().add<AudioSource>();
};

TEST_F(Sound, AClipLastsItsLengthInRealTimeByPitchAndNotWhilePaused) {
    time().setScale(0);
    // At half pitch the one-second clip lasts 2 s. It plays for 1 s, is paused for 5 s that do not
    // count, is still on at 1.9 s and has ended at 2.1 s, all with the time scale at 0.
    source.pitch = 0.5f;
    source.play();
    runSeconds(1);
    source.pause();
    runSeconds(5);
    EXPECT_FALSE(source.isPlaying());
    source.play();
    runSeconds(0.9);
    EXPECT_TRUE(source.isPlaying());
    runSeconds(0.2);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Sound, ALoopPlaysWhileItsSourceIsLive) {
    source.loop = source.playOnStart = true;
    source.play();
    // A second play on a playing source must not add a second voice.
    source.play();
    runSeconds(3.5);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(heard.size(), 1u);

    source.object().setActive(false);
    // An inactive source starts nothing, not even a one-shot.
    source.playOneShot("ding");
    EXPECT_TRUE(heard.empty());
    source.object().setActive(true);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(Sound, VolumesMultiplyAndReachWhatIsPlaying) {
    source.loop = true;
    source.playOneShot("ding", 0.5f);
    source.volume = 0.5f;
    audio().setMasterVolume(0.5f);
    runFrames();
    // The gain is 0.5 for the shot, 0.5 for the source and 0.5 for the master, so 0.125. The shot
    // does not take over the loop flag of its source.
    EXPECT_EQ(heard.at(1), (VoiceSettings{.gain = 0.125f, .loop = false}));
    source.mute = true;
    runFrames();
    // Muting keeps the voice and sets its gain to 0; a stopped voice would be gone from the map
    // and at() would throw.
    EXPECT_EQ(heard.at(1).gain, 0);
}

TEST_F(Sound, ASceneChangeStopsSourcesButNotClipsPlayedOnce) {
    source.play();
    playOnce("click", 0.25f);
    load([](Scene&) {});
    ASSERT_EQ(heard.size(), 1u);
    // The gain of 0.25 shows that the voice left over is the one from playOnce.
    EXPECT_EQ(heard.begin()->second.gain, 0.25f);
}

TEST_F(Sound, AMissingClipIsOneErrorAndNoClipIsNone) {
    EXPECT_FALSE(AudioClip("absent").exists());
    playOnce({});
    EXPECT_TRUE(log.takeErrors().empty());
    playOnce("absent");
    source.playOneShot("absent");
    // Two requests for the same missing clip, by different ways, give a single error.
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("absent")));
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace engine
