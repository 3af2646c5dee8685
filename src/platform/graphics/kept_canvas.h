#pragma once

#include "platform/graphics/flat_batch.h"

#include <QOpenGLFramebufferObject>

#include <memory>
#include <optional>

namespace platform {

/// The last frame of a screen, or of the 2D layer over a world, kept as an image, so that the next one is drawn again
/// only where it differs: a software driver pays for every pixel of every shape, and most frames of a menu, or of the
/// panels over a game, change little or nothing.
class KeptCanvas {
public:
    /// Draws the batch into the kept image, where it differs from the frame before, and then copies the image into
    /// that viewport of the framebuffer that is bound. All of it is drawn when the size, the background or what
    /// lay below the batch (see `forget`) has changed.
    void show(FlatBatch& batch, QRect viewport, engine::Color background);
    /// The same for a batch that lies over what the viewport shows already, such as a world: the kept image is clear
    /// where nothing is drawn, and is laid over the viewport where something is.
    void showOver(FlatBatch& batch, QRect viewport);
    /// The kept image no longer shows the screen, for example because a frame with a world was drawn elsewhere.
    void forget() { shown_.reset(); }

    /// The parts of the kept image that the last `show` drew, in its pixels from the bottom left.
    const std::vector<QRect>& drawn() const { return drawn_; }

private:
    struct Shown {
        std::vector<DrawnPiece> pieces;
        engine::Color background;
    };

    /// Brings the kept image up to date with the batch, on a background of that colour and opacity.
    void redraw(FlatBatch& batch, QSize size, engine::Color background);
    void layOver(QRect viewport);

    std::unique_ptr<QOpenGLFramebufferObject> image_;
    std::unique_ptr<QOpenGLShaderProgram> layering_; ///< Made when first needed.
    std::optional<Shown> shown_;
    std::vector<QRect> drawn_;
};

/// Apart rectangles, of whole cells of that size, that together cover every piece's pixels: where a layer of those
/// pieces is laid over a picture, each pixel is laid once, and most of the bare pixels are left alone.
std::vector<QRect> coveringCells(std::span<const DrawnPiece> pieces, QSize area, int cell);

} // namespace platform
