/*
 * Checks pixel places and cuts rectangles out of row-by-row pixel storage.
 */
#include "engine/base/bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// The members are set before the pixels are sized from them; a negative side counts as 0.
Bitmap::Bitmap(int width, int height)
    : width(std::max(width, 0)), height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height) {}

std::size_t Bitmap::indexOf(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height)
        throw std::out_of_range("The pixel lies outside the bitmap");
    return static_cast<std::size_t>(y) * width + x;
}

Bitmap Bitmap::crop(int left, int top, int cropWidth, int cropHeight) const {
    // Taken before left and top are clamped: left -2 with width 5 ends at 3, leaving three
    // columns.
    const int right = std::min(left + cropWidth, width), bottom = std::min(top + cropHeight, height);
    left = std::max(left, 0);
    top = std::max(top, 0);
    if (right <= left || bottom <= top)
        return {};
    Bitmap cut(right - left, bottom - top);
    for (int y = 0; y < cut.height; ++y)
        std::copy_n(&at(left, top + y), cut.width, &cut.at(0, y));
    return cut;
}

} // namespace engine
