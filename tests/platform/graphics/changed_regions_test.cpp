/*
 * Compares two lists of drawn pieces, each a signature with a pixel rectangle, and checks which
 * rectangles have to be painted again. The expectations fix three rules: equal lists give nothing,
 * changes lying far apart stay apart, and overlapping or closely neighbouring ones are joined.
 * Where the exact split into regions is left open, the tests ask for cover, for a count or for
 * what must be left out.
 */
#include "platform/graphics/changed_regions.h"

#include <gmock/gmock.h>

namespace {

using platform::changedRegions;
using platform::DrawnPiece;
using Pieces = std::vector<DrawnPiece>;

/// Pieces in a row along the bottom, 100 pixels apart, whose signatures are their places.
Pieces row(int count) {
    Pieces pieces;
    for (int i = 0; i < count; ++i)
        pieces.push_back({static_cast<std::uint64_t>(i), QRect(i * 100, 0, 50, 50)});
    return pieces;
}

TEST(ChangedRegions, AreNoneForTheSameFrameAndJustWhatChangedOtherwise) {
    const Pieces before = row(10);
    EXPECT_THAT(changedRegions(before, before), testing::IsEmpty());

    Pieces recoloured = before;
    recoloured[4].signature = 99;
    EXPECT_THAT(changedRegions(before, recoloured), testing::ElementsAre(QRect(400, 0, 50, 50)));

    Pieces moved = before;
    moved[2] = {2, QRect(200, 300, 50, 50)}; // Its place is its signature, so it must differ too.
    moved[2].signature = 98;
    EXPECT_THAT(changedRegions(before, moved),
                testing::UnorderedElementsAre(QRect(200, 0, 50, 50), QRect(200, 300, 50, 50)));

    Pieces grown = before; // A piece added, one taken away, far apart.
    grown.insert(grown.begin() + 1, {77, QRect(0, 500, 20, 20)});
    // Takes away signature 8, at x 800, and not the last piece, so 9 must still be matched with
    // itself though its neighbour is gone.
    grown.erase(grown.end() - 2);
    EXPECT_THAT(changedRegions(before, grown),
                testing::UnorderedElementsAre(QRect(0, 500, 20, 20), QRect(800, 0, 50, 50)));
}

TEST(ChangedRegions, CoverWhereTwoPiecesSwappedPlacesInTheOrderAndNeverOverlap) {
    const Pieces before{{1, QRect(0, 0, 100, 100)}, {2, QRect(50, 50, 100, 100)}, {3, QRect(900, 900, 10, 10)}};
    const Pieces after{before[1], before[0], before[2]};
    // Neither piece changed in itself, only which one lies on top, so at least their shared square
    // from 50 to 100 must be painted again. How much more is covered is left open, short of the
    // third piece.
    const std::vector<QRect> regions = changedRegions(before, after);
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_TRUE(regions[0].contains(QRect(50, 50, 50, 50))) << "where one lies over the other";
    EXPECT_FALSE(regions[0].intersects(before[2].pixels));

    const Pieces overlapping{{1, QRect(0, 0, 100, 100)},
                             {2, QRect(0, 0, 300, 100)},
                             {3, QRect(200, 0, 100, 100)},
                             {4, QRect(90, 0, 20, 20)}};
    // The first and fourth overlap and join into 0 to 110, while the third stays apart. The
    // unchanged second one spans 0 to 300 and must not tie them together.
    Pieces changed = overlapping;
    changed[0].signature = changed[2].signature = changed[3].signature = 9;
    EXPECT_THAT(changedRegions(overlapping, changed),
                testing::UnorderedElementsAre(QRect(0, 0, 110, 100), QRect(200, 0, 100, 100)));
}

TEST(ChangedRegions, JoinNeighboursAndKeepToTheirLimit) {
    Pieces text, other; // A word of eight letters that changes all of them.
    for (int i = 0; i < 8; ++i) {
        text.push_back({static_cast<std::uint64_t>(i), QRect(i * 20, 0, 18, 30)});
        other.push_back({static_cast<std::uint64_t>(i + 100), QRect(i * 20, 0, 18, 30)});
    }
    // Gaps of 2 pixels are bridged: the last letter starts at 140 and is 18 wide, which gives 158.
    EXPECT_THAT(changedRegions(text, other), testing::ElementsAre(QRect(0, 0, 158, 30)));

    Pieces scattered = row(10), changed = row(10);
    for (DrawnPiece& piece : changed)
        piece.signature += 1000;
    for (auto& piece : scattered)
        piece.pixels.moveTop(piece.signature * 200); // Far apart from each other.
    for (auto& piece : changed)
        piece.pixels.moveTop((piece.signature - 1000) * 200);
    const std::vector<QRect> regions = changedRegions(scattered, changed, 3);
    EXPECT_LE(regions.size(), 3u);
    for (const DrawnPiece& piece : scattered)
        EXPECT_TRUE(std::ranges::any_of(regions, [&](const QRect& region) { return region.contains(piece.pixels); }));
}

TEST(ChangedRegions, CoverEverythingThatDiffersWhenTheFramesAreUnlike) {
    const Pieces before = row(600);
    Pieces after = row(600);
    for (std::size_t i = 0; i < after.size(); i += 2)
        after[i].signature += 10'000;
    const std::vector<QRect> regions = changedRegions(before, after);
    ASSERT_EQ(regions.size(), 1u);
    // The last piece that differs is 598, from 59,800 to 59,850; the unchanged 599 at 59,900 stays
    // outside.
    EXPECT_EQ(regions[0], QRect(0, 0, 59'850, 50));
}

} // namespace
