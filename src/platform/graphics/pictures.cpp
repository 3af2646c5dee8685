/*
 * Turns SVG files into textures on request and keeps the recent ones in two caches, one for
 * pictures baked at a given size and one for repeating tiles. Both start from `source`, which
 * loads a file once and keeps it parsed. A large baked picture is also divided into opaque and
 * translucent rectangles, which leave out cells that are wholly clear. The cache keys hold
 * pointers to sources, which stay valid because a `std::map` does not move its elements and none
 * is erased.
 */
#include "platform/graphics/pictures.h"

#include "engine/graphics/painter.h"
#include "engine/services/log.h"

#include <QPainter>

namespace platform {
namespace {

// With a border of 1 on both sides, the longest image is 4096 pixels.
constexpr float longestSide = 4094;
constexpr int tileSide = 512;
constexpr int cellSide = 32;
// Compared with the area, not the sides: 100 x 300 is divided, 150 x 150 is not.
constexpr int smallestToDivide = 160 * 160;

constexpr char softDotSvg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="32">
<stop offset="0.4" stop-color="#fff"/><stop offset="0.8" stop-color="#fff" stop-opacity="0.25"/>
<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
<rect width="64" height="64" fill="url(#fade)"/></svg>)svg";

enum class Cover { None, Some, Full };

/// In the texture's own format and inside a clear border, so that no copy of a large image is made on the way.
QImage render(QSvgRenderer& svg, QSize size, int border = 0) {
    QImage image(size.grownBy({border, border, border, border}), QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QRect inside(QPoint(border, border), size);
    // Keeps the border clear even where the art reaches over its edge.
    painter.setClipRect(inside);
    svg.render(&painter, inside);
    return image;
}

/// Read byte by byte, as the image holds them, so that it holds whatever the machine's byte order.
Cover coverOf(const QImage& image, QRect cell) {
    constexpr int bytesPerPixel = 4, alphaByte = 3;
    // Or-ing finds whether any alpha is above 0, and-ing whether all are 255. A cell must not be
    // empty, or it would count as full.
    std::uint8_t any = 0, all = 255;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        const std::span row(image.constScanLine(y) + cell.left() * bytesPerPixel, cell.width() * bytesPerPixel);
        for (std::size_t alpha = alphaByte; alpha < row.size(); alpha += bytesPerPixel) {
            any |= row[alpha];
            all &= row[alpha];
        }
    }
    return all == 255 ? Cover::Full : any == 0 ? Cover::None : Cover::Some;
}

/// Adds a strip, or extends the part right above it if that is just as wide.
void addPart(std::vector<engine::Rect>& parts, engine::Rect strip) {
    // Exact comparison of floats works here, as the edges are whole pixels. It relies on strips
    // that arrive from the top down.
    for (engine::Rect& part : parts) {
        if (part.min.x == strip.min.x && part.max.x == strip.max.x && part.max.y == strip.min.y) {
            part.max.y = strip.max.y;
            return;
        }
    }
    parts.push_back(strip);
}

BakedPicture bake(QSvgRenderer& svg, QSize size) {
    constexpr int border = BakedPicture::border;
    // Must outlive `image` below, which only points into its pixels.
    const QImage bordered = render(svg, size, border);
    BakedPicture baked{std::make_shared<Texture>(bordered), {size.width(), size.height()}};
    // The picture without its border, sharing the pixels.
    const QImage image(bordered.constScanLine(border) + border * bordered.depth() / 8, size.width(), size.height(),
                       bordered.bytesPerLine(), bordered.format());
    if (size.width() * size.height() >= smallestToDivide)
        divideByCover(image, baked.opaqueParts, baked.translucentParts);
    else
        baked.translucentParts.push_back({{}, baked.size});
    return baked;
}

} // namespace

// Goes along each row of cells and joins neighbours of the same kind into one strip; `addPart`
// then joins equal strips downwards. In a row 100 pixels wide with the cells full, full, clear and
// mixed, x from 0 to 64 becomes opaque, 64 to 96 is left out, and 96 to 128 is cut to 100 and
// becomes translucent.
void divideByCover(const QImage& image, std::vector<engine::Rect>& opaque, std::vector<engine::Rect>& translucent) {
    const engine::Vec2 size(image.width(), image.height());
    const auto cover = [&](int x, int y) { return coverOf(image, QRect(x, y, cellSide, cellSide) & image.rect()); };
    for (int y = 0; y < image.height(); y += cellSide) {
        for (int start = 0, end = 0; start < image.width(); start = end) {
            const Cover kind = cover(start, y);
            do
                end += cellSide;
            while (end < image.width() && cover(end, y) == kind);
            if (kind != Cover::None)
                addPart(kind == Cover::Full ? opaque : translucent,
                        {{start, y}, glm::min(engine::Vec2(end, y + cellSide), size)});
        }
    }
}

const BakedPicture* Pictures::baked(std::string_view name, engine::Vec2 pixels, std::uint64_t frame) {
    Source* found = source(name);
    if (!found)
        return nullptr;
    const auto whole = [](engine::Vec2 size) { return glm::ivec2(glm::clamp(glm::round(size), 1.0f, longestSide)); };
    glm::ivec2 size = whole(pixels);
    // Width and height share one int: 300 x 200 gives 300 * 65536 + 200 = 19661000. The clamp to
    // `longestSide` keeps both within their 16 bits.
    if (!found->policy.deservesOwnImage(size.x << 16 | size.y, frame))
        size = whole({BakePolicy::coarse(pixels.x), BakePolicy::coarse(pixels.y)});
    // Added to the cost of each image, so that thousands of tiny ones cannot pass as nearly free:
    // 100 x 100 costs 14096.
    constexpr std::size_t overhead = 4096;
    return &baked_.get(
        {found, size.x, size.y},
        [&] {
            return bake(found->svg, {size.x, size.y});
        },
        size.x * size.y + overhead);
}

std::shared_ptr<Texture> Pictures::tile(std::string_view name) {
    Source* found = source(name);
    if (!found)
        return nullptr;
    return tiles_.get(found, [&] {
        // Has no border, which would show as a clear seam at each repeat.
        auto texture = std::make_shared<Texture>(render(found->svg, {tileSide, tileSide}));
        texture->repeatWithMipmaps();
        return texture;
    });
}

void Pictures::beginSweep() {
    baked_.beginSweep();
    tiles_.beginSweep();
}

void Pictures::sweep() {
    baked_.sweep();
    tiles_.sweep();
}

Pictures::Source* Pictures::source(std::string_view name) {
    auto found = sources_.find(name);
    if (found == sources_.end()) {
        // The entry is made before loading and stays after a failure, so a bad file is neither
        // read nor reported again.
        found = sources_.try_emplace(std::string(name)).first;
        QSvgRenderer& svg = found->second.svg;
        const std::filesystem::path file = folder_ / (found->first + ".svg");
        if (name == engine::softDot)
            svg.load(QByteArray(softDotSvg));
        else if (!std::filesystem::exists(file) || !svg.load(QString::fromStdString(file.string())))
            engine::log::error("Cannot read the picture " + file.string());
    }
    return found->second.svg.isValid() ? &found->second : nullptr;
}

} // namespace platform
