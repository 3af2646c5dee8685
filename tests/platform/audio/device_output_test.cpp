/*
 * Checks playback by rendering sound into memory and measuring it, so no speaker or real clock is
 * involved. The fixture writes a tone to a file and opens a loopback device; each rendered block
 * moves the device on by a hundredth of a second. Stream tests alternate feeding and mixing, while
 * the output test only mixes and leaves the feeding to the output.
 */
#include "platform/audio/device_output.h"

#include "support/log_capture.h"
#include "support/temporary_folder.h"
#include "support/test_resources.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr int rate = 44100, blocksPerSecond = 100;

/// A device that mixes only when the test asks it to, and a steady tone of 0.3 s to play on it.
class Loopback : public testing::Test {
protected:
    Loopback() {
        // At 500 Hz, 0.3 s is exactly 150 cycles, so the end of the tone meets its start and any
        // seam in a loop comes from the playback.
        std::vector<float> samples(rate * 3 / 10);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 500 * i / rate));
        SF_INFO format{.samplerate = rate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
        SNDFILE* file = sf_open(tonePath.c_str(), SFM_WRITE, &format);
        sf_write_float(file, samples.data(), std::ssize(samples));
        sf_close(file);
    }

    /// The peak of the next hundredth of a second.
    float mixBlock() {
        // One block is 441 mono samples. lastSample outlives the call, so a jump between two
        // blocks counts as a step too.
        std::array<float, rate / blocksPerSecond> block{};
        alcRenderSamplesSOFT(loopback, block.data(), block.size());
        for (const float sample : block)
            steepestStep = std::max(steepestStep, std::abs(sample - std::exchange(lastSample, sample)));
        return std::ranges::max(block);
    }

    /// The peak of each block, until the stream ends or the blocks are up.
    std::vector<float> play(Stream& stream, int blocks) {
        std::vector<float> peaks;
        while (std::ssize(peaks) < blocks && stream.feed())
            peaks.push_back(mixBlock());
        return peaks;
    }

    // Members are initialised in this order: the path needs the folder, and the device adopts the
    // loopback handle.
    testing_support::TemporaryFolder folder;
    std::string tonePath = folder.path() / "tone.wav";
    ALCdevice* loopback = alcLoopbackOpenDeviceSOFT(nullptr);
    std::unique_ptr<SoundDevice> device = SoundDevice::adopt(
        loopback, {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    float steepestStep = 0, lastSample = 0;
};

TEST_F(Loopback, AClipPlaysOnceByItsGainAndPitchAndWaitsWhilePaused) {
    Stream plain(*ClipReader::open(tonePath), {});
    const std::vector<float> full = play(plain, 100);
    ASSERT_NEAR(full.size(), 30, 1);
    EXPECT_GT(full[10], 0.25f);

    Stream slow(*ClipReader::open(tonePath), {.gain = 0.5f, .pitch = 0.5f});
    // At half pitch the tone lasts 60 blocks. Twenty are played here, so 40 must remain after the
    // pause.
    EXPECT_NEAR(play(slow, 20).back(), full[10] / 2, 0.01f);
    slow.change({.pitch = 0.5f, .paused = true});
    EXPECT_LT(play(slow, 100).back(), 0.001f);
    slow.change({.pitch = 0.5f});
    EXPECT_NEAR(play(slow, 100).size(), 40, 1);
}

TEST_F(Loopback, ALoopHasNoSeamAndStopsWithoutAClick) {
    // 205 blocks at this pitch cover 2.07 s of tone, almost seven rounds, so six seams are
    // crossed.
    Stream stream(*ClipReader::open(tonePath), {.pitch = 1.01f, .loop = true});
    const std::vector<float> peaks = play(stream, 205);
    ASSERT_EQ(peaks.size(), 205u);
    EXPECT_THAT(std::vector(peaks.begin() + 1, peaks.end()), testing::Each(testing::FloatNear(peaks[1], 0.01f)));

    stream.fadeOut();
    const std::vector<float> tail = play(stream, 100);
    EXPECT_LT(tail.size(), 20u);
    EXPECT_LT(tail.back(), 0.001f);
    // Neighbouring samples of this tone differ by at most about 0.072 of its peak, so a tenth
    // leaves room for the tone but not for a sudden cut.
    EXPECT_LT(steepestStep, peaks[1] / 10);
}

TEST_F(Loopback, TheOutputStreamsPackagedMusicUntilItIsStopped) {
    const testing_support::TestResources resources;
    DeviceOutput output(resources, std::move(device));
    const auto eventually = [&](const std::function<bool()>& holds) {
        for (int tries = 0; tries < 30'000; ++tries) {
            if (holds())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    };

    output.start(1, "ui/menu", {.loop = true});
    int audibleBlocks = 0;
    EXPECT_TRUE(eventually([&] { return (audibleBlocks += mixBlock() > 0.005f) > blocksPerSecond; }));
    output.stop(1);
    int silentBlocks = 0;
    // Any audible block resets the count, so a quiet passage in the music does not pass for a
    // stop; it takes two seconds of unbroken silence.
    EXPECT_TRUE(eventually([&] { return (silentBlocks = mixBlock() < 0.0001f ? silentBlocks + 1 : 0) > 200; }));
}

TEST(NoSoundDevice, ClipsKeepTheirLengths) {
    // Has to be set before the output is opened, since OpenAL Soft chooses its driver from it.
    setenv("ALSOFT_DRIVERS", "none", 1);
    testing_support::LogCapture log;
    const testing_support::TestResources resources;
    const auto output = openAudioOutput(resources);
    output->start(1, "ui/click", {});
    EXPECT_EQ(output->length("ui/blank"), 0.5f);
    EXPECT_EQ(output->length("ui/absent"), std::nullopt);
}

} // namespace
} // namespace platform
