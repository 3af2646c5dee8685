#pragma once

#include "engine/graphics/painter.h"
#include "platform/graphics/flat_batch.h"
#include "platform/graphics/glyph_atlas.h"
#include "platform/graphics/pictures.h"

namespace platform {

/// Paints with OpenGL. Shapes are triangles with feathered edges; glyphs and pictures are baked at the size at which
/// they show. Whatever is upright is snapped to whole pixels.
class GlPainter : public engine::Painter {
public:
    using Color = engine::Color;
    using Rect = engine::Rect;
    using Vec2 = engine::Vec2;

    explicit GlPainter(Pictures& pictures) : pictures_(pictures) {}

    /// Starts a frame in which the screen fills the viewport. Nothing shows before `end`.
    void begin(QRect viewport);
    void end() { batch_.flush(viewport_); }

    const State& state() const override { return state_; }
    void setState(const State& state) override;
    void fillBox(Rect box, float cornerRadius, Color color) override { fillGradient(box, cornerRadius, color, color); }
    void strokeBox(Rect box, float cornerRadius, float width, Color color) override;
    void fillGradient(Rect box, float cornerRadius, Color top, Color bottom) override;
    void drawPicture(std::string_view picture, Rect box, Color tint) override;
    void drawText(std::string_view text, const engine::TextStyle& style, Rect box, bool wrap, Color color) override;
    void drawLine(std::span<const Vec2> points, float width, Color color) override;
    void drawTaperedLine(std::span<const engine::LinePoint> points) override;
    void fillPolygon(std::span<const Vec2> corners, Color color) override;
    void drawArc(Vec2 centre, float radius, float width, float from, float sweep, Color color) override;

private:
    static constexpr int textSizesAtRest = 16;

    Rect snapped(Rect box, float cornerRadius) const;
    std::vector<Vec2> outlineOf(Rect box, float cornerRadius, int piecesPerCorner) const;
    int piecesPerCorner(Rect box, float cornerRadius) const;
    void drawCrispGlyph(const TextBlock::Glyph& glyph, Vec2 pixel, float pixelSize, Premultiplied color);
    void drawScaledGlyph(const TextBlock::Glyph& glyph, Vec2 origin, float size, Premultiplied color);

    Pictures& pictures_;
    FlatBatch batch_;
    Typesetter typesetter_;
    GlyphAtlas glyphs_;
    BakePolicy textPolicy_{textSizesAtRest};
    std::uint64_t frame_ = 0;
    QRect viewport_;
    State state_;
    engine::Affine toPixels_;
    Vec2 pixelsPerUnit_;      ///< Along the local axes.
    float magnification_ = 1; ///< The mean of those two.
    bool upright_ = true;     ///< Perhaps mirrored, but not turned.
};

} // namespace platform
