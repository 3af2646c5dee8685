#pragma once

#include "platform/graphics/flat_batch.h"

#include <QOpenGLFramebufferObject>

#include <memory>
#include <optional>

namespace platform {

/// The last frame of a screen without depth, kept as an image, so that the next one is drawn again only where it
/// differs: a software driver pays for every pixel of every shape, and most frames of a menu change little or nothing.
class KeptCanvas {
public:
    /// Draws the batch into the kept image, where it differs from the frame before, and then copies the image into
    /// that viewport of the framebuffer that is bound. All of it is drawn when the size, the background or what
    /// lay below the batch (see `forget`) has changed.
    void show(FlatBatch& batch, QRect viewport, engine::Color background);
    /// The kept image no longer shows the screen, for example because a frame with a world was drawn elsewhere.
    void forget() { shown_.reset(); }

    /// The parts of the kept image that the last `show` drew, in its pixels from the bottom left.
    const std::vector<QRect>& drawn() const { return drawn_; }

private:
    struct Shown {
        std::vector<DrawnPiece> pieces;
        engine::Color background;
    };

    std::unique_ptr<QOpenGLFramebufferObject> image_;
    std::optional<Shown> shown_;
    std::vector<QRect> drawn_;
};

} // namespace platform
