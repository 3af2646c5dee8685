#pragma once

#include "engine/math/affine.h"
#include "engine/math/color.h"
#include "platform/graphics/changed_regions.h"
#include "platform/graphics/gl.h"
#include "platform/graphics/veil.h"

#include <QRect>

#include <array>
#include <memory>
#include <vector>

namespace platform {

/// A colour as the shaders take it. The default is clear.
struct Premultiplied {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    Premultiplied() = default;
    Premultiplied(engine::Color color);
};

/// Collects a frame's 2D triangles in order, and draws them in as few calls as that order allows.
/// Positions are pixels from the bottom left of the viewport.
class FlatBatch {
public:
    enum class Shading { Plain, ExactTexels, SmoothTexels };

    struct Style {
        Shading shading = Shading::Plain;
        std::shared_ptr<Texture> texture;
        bool blend = true;
        int coat = 0; ///< Triangles of one coat (see `newCoat`) touch each pixel only once between them.

        bool operator==(const Style&) const = default;
    };

    FlatBatch();

    /// These two hold for the triangles that follow.
    void setClip(QRect pixels) { clip_ = pixels; }
    void setStyle(const Style& style);
    int newCoat() { return ++coats_; }

    /// Returns its index.
    std::uint32_t vertex(engine::Vec2 position, Premultiplied color, engine::Vec2 texel = {}) {
        vertices_.push_back({position, texel, color});
        return vertexCount() - 1;
    }
    std::uint32_t vertexCount() const { return static_cast<std::uint32_t>(vertices_.size()); }
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices_.insert(indices_.end(), {a, b, c}); }
    /// The corners go round it.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        indices_.insert(indices_.end(), {a, b, c, a, c, d});
    }
    /// Part of the style's texture, placed by a map from texels to pixels.
    void image(engine::Rect texels, const engine::Affine& toPixels, Premultiplied tint);
    /// Lays an even colour over all that was collected so far, as a fill of the whole viewport over it would, without
    /// a shape of its own: its shaders work it in as they draw.
    void veilCollected(engine::Color fill);

    /// Draws all that was collected into the viewport, and forgets it.
    void flush(QRect viewport);
    /// What was collected, one piece for each change of style, with the pixels of the viewport's `area` that each
    /// may touch.
    std::vector<DrawnPiece> pieces(QSize area) const;
    /// Draws, of all that was collected, only what falls inside those regions of the viewport, and forgets it all.
    /// `pieces` are those it returned, so that only what touches a region is drawn again.
    void flush(QRect viewport, std::span<const QRect> regions, std::span<const DrawnPiece> pieces);

private:
    struct Vertex {
        engine::Vec2 position, texel;
        Premultiplied color;
    };
    struct Run {
        Style style;
        QRect clip;
        std::size_t firstIndex = 0;
        Veil veil; ///< Over its triangles, of the fills that came after them.
    };
    /// The triangles drawn after one change of style, all within a run.
    struct Piece {
        std::size_t firstIndex, run;
    };

    std::size_t endOfRun(std::size_t run) const;
    std::size_t endOfPiece(std::size_t piece) const;
    std::uint64_t signature(const Run& run) const;
    void drawRun(std::size_t run, QRect viewport, QRect region, std::size_t first, std::size_t end);
    void forget();
    static int coatMark(int coat);
    static void applyCoat(int coat, QRect region);

    std::array<QOpenGLShaderProgram, 6> programs_; ///< By `Shading`, without a veil and then with one.
    VertexArray array_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
    std::vector<Piece> pieces_;
    QRect clip_;
    int coats_ = 0;
    bool veiled_ = false; ///< Whether the last run has a veil, which the triangles that follow must not share.
};

} // namespace platform
