#pragma once

#include "engine/graphics/painter.h"
#include "platform/graphics/flat_batch.h"
#include "platform/graphics/glyph_atlas.h"
#include "platform/graphics/kept_canvas.h"
#include "platform/graphics/pictures.h"
#include "platform/graphics/veil.h"

#include <QOpenGLFramebufferObject>

#include <array>

namespace platform {

/// Paints with OpenGL. Shapes are triangles with feathered edges; glyphs and pictures are baked at the size at which
/// they show. Whatever is upright is snapped to whole pixels.
class GlPainter : public engine::Painter {
public:
    using Color = engine::Color;
    using Rect = engine::Rect;
    using Vec2 = engine::Vec2;

    explicit GlPainter(Pictures& pictures) : pictures_(pictures) {}

    /// Starts a frame in which the screen fills the viewport. Nothing shows before `end`. Over a world, an even fill
    /// of the whole screen is no shape: it becomes the world's `veil`, and one over what was painted before it.
    void begin(QRect viewport, bool overWorld = false);
    void end() { batch_->flush(viewport_); }
    /// Ends a frame in which nothing lies below the painting but the background, drawing it through the canvas.
    void end(KeptCanvas& canvas, engine::Color background) { canvas.show(*batch_, viewport_, background); }
    /// Ends a frame whose painting lies over a world, drawing it through the kept layer.
    void endOver(KeptCanvas& layer) { layer.showOver(*batch_, viewport_); }
    /// What this frame's painting lays evenly over the world below it.
    const Veil& veil() const { return veil_; }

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
    void drawCached(engine::DrawingKey key, Rect box, const std::function<void(Painter&)>& paint) override;

    /// Then lets go of the kept drawings that were not drawn in between.
    void beginSweep() { layers_.beginSweep(); }
    void sweep() { layers_.sweep(); }

private:
    /// What a kept drawing was made of: the same key and box, mapped onto the same pixels.
    struct LayerKey {
        engine::DrawingKey drawing;
        std::array<float, 4> box;
        std::array<float, 6> toLayer; ///< The map from local units to the layer's pixels.
        glm::ivec2 size;

        bool operator<(const LayerKey& other) const;
    };
    /// A drawing kept as an image, and the parts of it that show, in its texels from the bottom left.
    struct KeptLayer {
        std::shared_ptr<Texture> texture;
        std::vector<Rect> opaqueParts, translucentParts;
    };
    static constexpr std::size_t cachedLayerPixels = 16'000'000;
    static constexpr std::size_t drawingsRemembered = 1024;

    static constexpr int textSizesAtRest = 16;

    Rect snapped(Rect box, float cornerRadius) const;
    bool veilsTheWorld(Rect box, float cornerRadius, Color top, Color bottom) const;
    std::vector<Vec2> outlineOf(Rect box, float cornerRadius, int piecesPerCorner) const;
    int piecesPerCorner(Rect box, float cornerRadius) const;
    void drawCrispGlyph(const TextBlock::Glyph& glyph, Vec2 pixel, float pixelSize, Premultiplied color);
    void drawScaledGlyph(const TextBlock::Glyph& glyph, Vec2 origin, float size, Premultiplied color);
    KeptLayer bakeLayer(Vec2 origin, glm::ivec2 size, const std::function<void(Painter&)>& paint);

    Pictures& pictures_;
    std::array<FlatBatch, 2> batches_; ///< For the frame, and for a layer being baked.
    FlatBatch* batch_ = &batches_[0];
    RecentCache<LayerKey, KeptLayer> layers_{cachedLayerPixels};
    RecentCache<engine::DrawingKey, std::uint64_t> firstFrames_{drawingsRemembered}; ///< When each was first drawn.
    std::unique_ptr<QOpenGLFramebufferObject> layerTarget_;
    Vec2 layerOrigin_{0}; ///< Of the layer being baked, in the viewport's pixels.
    Typesetter typesetter_;
    GlyphAtlas glyphs_;
    BakePolicy textPolicy_{textSizesAtRest};
    std::uint64_t frame_ = 0;
    QRect viewport_;
    State state_;
    QRect clip_; ///< The state's, in the pixels of the viewport or the layer being baked.
    bool overWorld_ = false;
    Veil veil_;
    engine::Affine toPixels_;
    Vec2 pixelsPerUnit_;      ///< Along the local axes.
    float magnification_ = 1; ///< The mean of those two.
    bool upright_ = true;     ///< Perhaps mirrored, but not turned.
};

} // namespace platform
