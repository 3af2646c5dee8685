#pragma once

#include "engine/math/rect.h"
#include "platform/graphics/gl.h"
#include "platform/graphics/typesetter.h"

#include <memory>
#include <unordered_map>

namespace platform {

/// White glyphs, baked on demand into one texture. When that is full, a fresh one takes its place.
class GlyphAtlas {
public:
    static constexpr int phases = 4; ///< Places within a pixel at which a glyph can start.
    static constexpr float largestSize = 512;

    struct Entry {
        engine::Rect pixels; ///< Around the glyph's origin, with y up. Empty for a space.
        engine::Rect texels;
    };

    /// `size` is in pixels per em. The entry lies in `texture()` as it is after this call.
    Entry get(const Typesetter& fonts, const TextBlock::Glyph& glyph, float size, int phase);
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    Entry bake(const QPainterPath& outline);
    QPoint reserve(QSize size);

    std::shared_ptr<Texture> texture_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    QPoint next_;
    int rowHeight_ = 0;
};

} // namespace platform
