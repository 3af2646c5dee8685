/*
 * Checks the numbers by which DrawingVersion tells one drawn value from another.
 */
#include "engine/graphics/painter.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawingVersion, IsNewWhenTheValueChangesAndNeverTakesAnotherDrawingsNumber) {
    engine::DrawingVersion<engine::Color> first, second;
    const std::uint64_t red = first.of({1, 0, 0});
    EXPECT_EQ(first.of({1, 0, 0}), red);
    const std::uint64_t green = first.of({0, 1, 0});
    EXPECT_NE(green, red);
    EXPECT_NE(first.of({1, 0, 0}), red) << "an earlier value must not bring back an image kept from before";
    // Both drawings hold the same green now, so a number worked out from the value alone would
    // fail here.
    const std::uint64_t other = second.of({0, 1, 0});
    EXPECT_NE(other, green);
    EXPECT_NE(other, red);
}

} // namespace
