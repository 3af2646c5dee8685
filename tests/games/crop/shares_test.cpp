/*
 * Checks the crop game's percentages and clock text through plain calls, with no scene.
 */
#include "games/crop/shares.h"

#include <gmock/gmock.h>

namespace {

using namespace games::crop;

TEST(CropShares, RoundHalvesToEvenAndCapAtAHundred) {
    // 3 of 8 is 37.5 and goes up to 38; 5 of 8 is 62.5 and goes down to 62. With nothing passed
    // the share is 0.
    const struct {
        int reaped, passed;
        float share;
    } cases[]{{3, 8, 38}, {5, 8, 62}, {0, 0, 0}, {4, 0, 0}, {9, 8, 100}, {8, 8, 100}};
    for (const auto& [reaped, passed, share] : cases)
        EXPECT_EQ(reapShare(reaped, passed), share) << reaped << " of " << passed;
}

TEST(CropShares, TheTotalWeighsTheRoundedSharesByTheWheatPercent) {
    // 100 at 30 percent and 50 at 70 percent: 30 + 35 = 65.
    EXPECT_EQ(totalShare(10, 10, 5, 10, 30), 65);
    // 75 and 50 at even weights: the result screen shows 62.5 unrounded.
    EXPECT_EQ(totalShare(3, 4, 1, 2, 50), 62.5f);
    // Shares over a hundred count as a hundred.
    EXPECT_EQ(totalShare(12, 10, 0, 0, 100), 100);
}

TEST(CropShares, ClocksShowMinutesAndSecondsInTwoDigits) {
    EXPECT_EQ(clockText(240), "04:00");
    EXPECT_EQ(clockText(0), "00:00");
    EXPECT_EQ(clockText(59), "00:59");
    EXPECT_EQ(clockText(1205), "20:05");
}

} // namespace
