#include "platform/graphics/imaging.h"

#include "engine/graphics/screen.h"
#include "platform/graphics/offscreen_view.h"

#include <QBuffer>

#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

/// Refers to the bitmap's pixels.
QImage asImage(const engine::Bitmap& bitmap) {
    return {reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width, bitmap.height, QImage::Format_RGBA8888};
}

engine::Bitmap toBitmap(QImage image) {
    image.convertTo(QImage::Format_RGBA8888);
    engine::Bitmap bitmap(image.width(), image.height());
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(&bitmap.at(0, y), image.constScanLine(y), bitmap.width * sizeof(engine::Bitmap::Pixel));
    return bitmap;
}

} // namespace

engine::Bitmap QtImaging::captureScreen(int width) {
    // Rounded up, so that it is the width that sets the scale and no bars appear at the sides.
    const auto height =
        static_cast<int>(std::ceil(static_cast<float>(width) * engine::screenSize.y / engine::screenSize.x));
    // Captures are rare, so the context and its caches are not worth keeping.
    return toBitmap(OffscreenView(dataFolder_, {width, height}).grab());
}

std::string QtImaging::encodeJpeg(const engine::Bitmap& bitmap, int quality) {
    QBuffer file;
    if (!asImage(bitmap).save(&file, "JPEG", quality))
        throw std::runtime_error("Cannot encode the picture as JPEG");
    return file.data().toStdString();
}

engine::Bitmap QtImaging::resize(const engine::Bitmap& bitmap, int width, int height) {
    if (bitmap.empty() || width <= 0 || height <= 0)
        throw std::invalid_argument("Cannot resize a picture from or to nothing");
    return toBitmap(asImage(bitmap).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace platform
