#pragma once

#include <QRect>

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

/// One step of a 2D frame as the batch draws it: what it is, and the pixels that it may touch.
struct DrawnPiece {
    std::uint64_t signature = 0; ///< Equal for two pieces only if they draw the same pixels in the same way.
    QRect pixels;

    bool operator==(const DrawnPiece&) const = default;
};

/// The regions of the screen in which two frames, drawn piece by piece in order, may differ. Outside them, every piece
/// that touches a pixel is also in the other frame, in the same order among the others, so the pixel is the same.
/// At most `mostRegions` rectangles, apart from each other; none if the frames are the same.
std::vector<QRect> changedRegions(std::span<const DrawnPiece> before, std::span<const DrawnPiece> after,
                                  std::size_t mostRegions = 4);

} // namespace platform
