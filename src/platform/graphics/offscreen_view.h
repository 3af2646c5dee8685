#pragma once

#include <QImage>

#include <filesystem>
#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

namespace platform {

class Renderer;

/// Draws frames without a window, in a context of its own; whichever context was current stays so.
class OffscreenView {
public:
    /// Throws when there is no display that offers OpenGL ES 3.0.
    OffscreenView(const std::filesystem::path& dataFolder, QSize pixels);
    ~OffscreenView();

    void resize(QSize pixels);
    /// Draws the engine's current frame, and waits until that is done.
    void draw();
    /// Draws the engine's current frame, and returns its pixels.
    QImage grab();

private:
    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<QOpenGLFramebufferObject> framebuffer_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace platform
