#include "platform/graphics/pictures.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using engine::Rect;

/// Sets one pixel's four bytes as an image of red, green, blue and alpha holds them.
void set(QImage& image, int x, int y, std::array<std::uint8_t, 4> bytes) {
    std::copy(bytes.begin(), bytes.end(), image.scanLine(y) + 4 * x);
}

TEST(PictureCover, CellsAreOpaqueClearOrTranslucentByTheirAlphaAloneAndOpaqueStripsJoin) {
    // Rows of 32-pixel cells, the last column 16 wide: opaque, clear, one translucent pixel; then two opaque across.
    QImage image(80, 96, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 80; ++x)
            if (y >= 32 || x < 32)
                set(image, x, y, {10, 20, 30, 255});
            else if (x < 64)
                set(image, x, y, {255, 255, 255, 0}); // Colour without cover is still clear.
    set(image, 70, 5, {0, 0, 64, 128});

    std::vector<Rect> opaque, translucent;
    platform::divideByCover(image, opaque, translucent);
    const std::vector<Rect> expectedOpaque{{{0, 0}, {32, 32}}, {{0, 32}, {80, 96}}};
    const std::vector<Rect> expectedTranslucent{{{64, 0}, {80, 32}}};
    EXPECT_EQ(opaque, expectedOpaque);
    EXPECT_EQ(translucent, expectedTranslucent);
}

} // namespace
