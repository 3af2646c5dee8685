#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Pixels in memory, row by row from the top left.
struct Bitmap {
    /// With straight alpha.
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 255;

        bool operator==(const Pixel&) const = default;
    };

    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    /// Black.
    Bitmap(int width, int height);

    bool empty() const { return pixels.empty(); }
    Pixel& at(int x, int y) { return pixels[indexOf(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels[indexOf(x, y)]; }
    /// As much of that rectangle as lies within the bitmap.
    Bitmap crop(int left, int top, int cropWidth, int cropHeight) const;

private:
    /// Throws for a place outside.
    std::size_t indexOf(int x, int y) const;
};

} // namespace engine
