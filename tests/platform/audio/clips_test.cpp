/*
 * Holds every packaged sound file to the same limits on peak, loudness and ends. The one test
 * walks the data folder and hands each file to a check that decodes it whole and measures the
 * samples. Files are judged independently, so a new clip is covered as soon as it is in the
 * folder.
 */
#include "platform/audio/clip_reader.h"
#include "platform/services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// Of the loudest fifth of a second, against full scale.
double decibels(const std::vector<float>& samples, std::size_t window) {
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
        most = std::max(most, energy);
    }
    // A steady 0.2 gives 10 * log10(0.04), about -13.98, just too loud for checkClip(). Pure
    // silence gives minus infinity, hence the exception for "blank".
    return 10 * std::log10(most / static_cast<double>(window));
}

/// The largest step from one sample to the next among the first and the last few.
float steepestNearEnds(const std::vector<float>& samples) {
    float steepest = 0;
    for (std::size_t i = 1; i < std::min<std::size_t>(200, samples.size()); ++i)
        steepest = std::max(
            {steepest, std::abs(samples[i] - samples[i - 1]), std::abs(samples.rbegin()[i] - samples.rbegin()[i - 1])});
    return steepest;
}

void checkClip(const std::filesystem::path& file) {
    SCOPED_TRACE(file);
    auto reader = ClipReader::open(file);
    ASSERT_TRUE(reader);
    // The spare second leaves room beyond the reported length; the resize then drops what read()
    // did not fill.
    std::vector<float> samples(static_cast<std::size_t>((reader->seconds() + 1) * reader->sampleRate()));
    samples.resize(reader->read(samples).size());
    ASSERT_FALSE(samples.empty());

    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_LT(std::max(-lowest, highest), 0.9f) << "it clips";
    EXPECT_LT(std::abs(samples.front() - samples.back()), 0.02f + steepestNearEnds(samples)) << "its ends click";
    const double level = decibels(samples, reader->sampleRate() / 5);
    EXPECT_LT(level, -14);
    if (file.stem() != "blank") {
        EXPECT_GT(level, -42);
    }
}

TEST(PackagedClips, AreLevelAndNeitherClipNorClick) {
    const auto folder = packagedDataFolder() / "audio";
    // An empty folder would otherwise pass with nothing checked.
    ASSERT_TRUE(std::filesystem::exists(folder / "ui/click.ogg"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            checkClip(entry.path());
}

} // namespace
} // namespace platform
