/*
 * Bakes glyph outlines into one square texture and remembers where each lies, by font, phase, size
 * and index. A glyph not yet known is scaled, painted into a small image and written to the next
 * free place in rows filled from left to right. A full texture is replaced and all entries are
 * dropped with it.
 */
#include "platform/graphics/glyph_atlas.h"

#include <QPainter>
#include <QPainterPath>

namespace platform {
namespace {

constexpr int side = 2048;
constexpr float sizeSteps = 16; ///< Per pixel.

} // namespace

GlyphAtlas::Entry GlyphAtlas::get(const Typesetter& fonts, const TextBlock::Glyph& glyph, float size, int phase) {
    const auto steps = static_cast<std::uint64_t>(size * sizeSteps);
    // Steps have 16 bits, and the largest size needs only 512 * 16 = 8192. Fonts have the top 12,
    // so their numbers must stay below 4096.
    const std::uint64_t key = std::uint64_t(glyph.font) << 52 | std::uint64_t(phase) << 48 | steps << 32 | glyph.index;
    if (const auto found = entries_.find(key); found != entries_.end())
        return found->second;

    const double scale = size / Typesetter::pixelsPerEm;
    const QTransform placement(scale, 0, 0, scale, static_cast<double>(phase) / phases, 0);
    const Entry entry = bake(placement.map(fonts.font(glyph.font).pathForGlyph(glyph.index)));
    // Stored only after baking, which may empty the map. Empty entries are kept too, so a space is
    // looked up once.
    return entries_[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::bake(const QPainterPath& outline) {
    const QRect box = outline.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    if (outline.isEmpty() || box.width() > side || box.height() > side)
        return {};
    QImage image(box.size(), QImage::Format_Alpha8);
    image.fill(Qt::transparent);
    QPainterPath placed = outline.translated(-box.topLeft());
    // Overlapping contours would otherwise cut holes in each other.
    placed.setFillRule(Qt::WindingFill);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(placed, Qt::white);
    painter.end();

    const QPoint corner = reserve(box.size());
    texture_->write(corner, image);
    const engine::Vec2 size(box.width(), box.height());
    // Qt's y points down: a box at y -15 with height 18 has its bottom at -3.
    const engine::Vec2 bottomLeft(box.x(), -box.y() - box.height());
    const engine::Vec2 texel(corner.x(), corner.y());
    return {{bottomLeft, bottomLeft + size}, {texel, texel + size}};
}

QPoint GlyphAtlas::reserve(QSize size) {
    if (next_.x() + size.width() > side)
        next_ = {0, next_.y() + std::exchange(rowHeight_, 0)};
    if (!texture_ || next_.y() + size.height() > side) {
        texture_ = std::make_shared<Texture>(QSize(side, side), Texture::WhiteCoverage{});
        entries_.clear();
        next_ = {};
        rowHeight_ = 0;
    }
    rowHeight_ = std::max(rowHeight_, size.height());
    return std::exchange(next_, next_ + QPoint(size.width(), 0));
}

} // namespace platform
