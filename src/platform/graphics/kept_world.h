#pragma once

#include "platform/graphics/world_signature.h"

#include <QOpenGLFramebufferObject>

#include <memory>

namespace platform {

/// The last world drawn, kept as an image once two frames in a row have drawn it the same, so that a world that
/// holds still (behind a dialog, a tutorial or a pause) costs a copy a frame rather than all its shading.
class KeptWorld {
public:
    /// Whether the kept image shows this frame's world, in that place; if it does not, the caller draws the world
    /// and then calls `drawn`.
    bool shows(WorldSignature signature, QRect viewport);
    /// Copies the kept image into the viewport of the framebuffer that is bound.
    void show();
    /// After the world has been drawn into the viewport of the framebuffer that is bound: keeps it if it is the
    /// same as the frame before.
    void drawn();
    /// The world kept no longer counts, and its meshes are let go with the rest of a scene that has closed.
    void forget();
    /// Lets the image go while it shows nothing worth keeping.
    void sweep();

private:
    WorldSignature last_;
    QRect viewport_;
    bool still_ = false; ///< This frame's world is the last frame's.
    bool held_ = false;  ///< The image shows it.
    std::unique_ptr<QOpenGLFramebufferObject> image_;
};

} // namespace platform
