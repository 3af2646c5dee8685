/*
 * Generates crop levels over many settings and checks the rules of their two tracks, wheat on the
 * right and corn on the left. contentsOf adds up what a track holds, and expectInStep checks that
 * its elements join without holes and line up with the other track. Some rules hold for every
 * generated level; the exact crop counts and the length of the empty end are checked only where
 * the generator reports the level as accepted. Further tests pin the crop count and the shortest
 * level.
 */
#include "games/crop/level_generator.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace {

using namespace games::crop;

/// What a track holds, by kind of element.
struct Contents {
    int wheat = 0, corn = 0, obstacles = 0, manyRocks = 0;
};

Contents contentsOf(const Track& track) {
    Contents found;
    for (const Element& element : track) {
        // A crop element stands for as many crops as it is long, while an obstacle counts as one
        // whatever its length.
        found.wheat += element.type == ElementType::WheatCrop ? static_cast<int>(element.len) : 0;
        found.corn += element.type == ElementType::CornCrop ? static_cast<int>(element.len) : 0;
        found.obstacles += isObstacle(element.type) ? 1 : 0;
        found.manyRocks += element.type == ElementType::ManyRocksObs ? 1 : 0;
    }
    return found;
}

/// Every element starts where the one before it ends, and an element that starts on one track starts the other's
/// row at the same place: a row and what lies beside it begin together.
void expectInStep(const Track& right, const Track& left) {
    // These guard the calls of back() below. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    ASSERT_FALSE(right.empty());
    ASSERT_FALSE(left.empty());
    for (const Track* track : {&right, &left})
        for (std::size_t i = 1; i < track->size(); ++i)
            ASSERT_NEAR((*track)[i].pos, (*track)[i - 1].pos + (*track)[i - 1].len, 1e-3f) << "element " << i;
    EXPECT_NEAR(right.back().pos + right.back().len, left.back().pos + left.back().len, 1e-3f);
    for (const Element& element : right) {
        const bool besideSomething = std::ranges::any_of(
            left, [&](const Element& beside) { return std::abs(beside.pos - element.pos) < 1e-3f; });
        // A gap on the right may start alone; anything else there needs an element on the left
        // that starts at the same place.
        EXPECT_TRUE(element.type == ElementType::Gap || besideSomething) << "at " << element.pos;
    }
}

TEST(CropLevels, FitTheCropsAskedForInStepOverSeedsDifficultiesBalancesAndTimes) {
    testing_support::LogCapture log;
    const Tuning tuning;
    int accepted = 0, levels = 0;
    // Twelve seeds, three difficulties, five balances and five times make 900 levels.
    for (std::uint64_t seed = 1; seed <= 12; ++seed)
        for (int difficulty = Easy; difficulty <= Hard; ++difficulty)
            for (const int balance : {0, 27, 50, 73, 100})
                for (const int seconds : {60, 120, 240, 300, 360}) {
                    SCOPED_TRACE(testing::Message() << "seed " << seed << ", difficulty " << difficulty << ", balance "
                                                    << balance << ", " << seconds << " s");
                    // Each combination gets its own generator from the seed, so a failing one can
                    // be repeated without those before it.
                    engine::Random random(seed);
                    TrackGenerator generator;
                    generator.generate(random, tuning, seconds, difficulty, balance);
                    ++levels;
                    // Both counters must be back at zero when generate returns, however many
                    // attempts it made.
                    EXPECT_EQ(generator.levelGenAttempt, 0);
                    EXPECT_EQ(generator.addedCropPercent, 0);
                    expectInStep(generator.rightTrack, generator.leftTrack);
                    const Contents right = contentsOf(generator.rightTrack), left = contentsOf(generator.leftTrack);
                    EXPECT_EQ(right.corn, 0);
                    EXPECT_EQ(left.wheat, 0);
                    // Whole-number division rounds the wheat down: a balance of 27 over 529 crops
                    // asks for 142, and corn takes the rest.
                    EXPECT_EQ(generator.wheatAsked, balance * (generator.wheatAsked + generator.cornAsked) / 100);
                    if (difficulty == Easy) {
                        EXPECT_EQ(right.obstacles + left.obstacles, 0);
                    }
                    if (difficulty != Hard) {
                        EXPECT_EQ(right.manyRocks + left.manyRocks, 0);
                    }
                    EXPECT_EQ(right.manyRocks, left.manyRocks) << "many rocks on the right have many on the left";
                    // The checks above bind a level that was not accepted too; those below do not.
                    if (!generator.lastLevelAccepted)
                        continue;
                    ++accepted;
                    EXPECT_EQ(right.wheat, generator.wheatAsked);
                    EXPECT_EQ(left.corn, generator.cornAsked);
                    const float end = generator.rightTrack.back().pos + generator.rightTrack.back().len;
                    const float speed = tuning.DiffLevels[difficulty].moveSpeed;
                    // Speed times seconds is the distance covered in the playing time. What the
                    // track leaves empty of it may last no longer than the permitted end gap plus
                    // one longest gap.
                    EXPECT_LE(speed * static_cast<float>(seconds) - end,
                              speed * (tuning.permitEndGapTime + tuning.DiffLevels[difficulty].maxGapTime));
                }
    // Eight attempts do not always fit a long level; the last one then stands, which the rules allow.
    EXPECT_GT(accepted, levels / 2);
}

TEST(CropLevels, CountCropsByTheDensityOfTheirDifficulty) {
    const Tuning tuning;
    const TrackGenerator generator;
    // The rows of 9 and 5 seconds are too short for crops and must give zero, not a negative
    // count.
    const struct {
        int difficulty, seconds, crops;
    } cases[]{{Easy, 300, 529}, {Medium, 240, 546}, {Hard, 240, 595}, {Easy, 9, 0}, {Easy, 5, 0}};
    for (const auto& [difficulty, seconds, crops] : cases) {
        const DifficultyLevel& level = tuning.DiffLevels[difficulty];
        EXPECT_EQ(generator.cropCount(tuning, level.moveSpeed * static_cast<float>(seconds), level.moveSpeed, level),
                  crops)
            << difficulty << ", " << seconds << " s";
    }
}

TEST(CropLevels, ALevelShorterThanItsLeadInHasOnlyTheLeadIn) {
    testing_support::LogCapture log;
    engine::Random random(7);
    TrackGenerator generator;
    generator.generate(random, Tuning{}, 3, Easy, 50);

    EXPECT_FALSE(generator.lastLevelAccepted);
    // One gap of length 16 from position 0, laid whole on both tracks although the level is
    // shorter.
    const Track leadIn{{ElementType::Gap, 0, 16}};
    EXPECT_EQ(generator.rightTrack, leadIn);
    EXPECT_EQ(generator.leftTrack, leadIn);
}

} // namespace
