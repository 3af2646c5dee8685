/*
 * Owns a context, a surface that is never shown and a framebuffer, and has a `Renderer` draw into
 * them. Every method that touches OpenGL first makes the context current through `Current`, which
 * gives way to the earlier one on return. These guards may nest, as when `grab` calls `draw`.
 */
#include "platform/graphics/offscreen_view.h"

#include "platform/graphics/gl.h"
#include "platform/graphics/renderer.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <stdexcept>

namespace platform {
namespace {

/// Makes a context current for as long as it lives.
class Current {
public:
    Current(QOpenGLContext& context, QSurface& surface) { context.makeCurrent(&surface); }
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;
    ~Current() {
        if (earlier_)
            earlier_->makeCurrent(earlierSurface_);
    }

private:
    // Member initialisers run before the constructor's body, so this still sees the context that
    // is about to be replaced.
    QOpenGLContext* earlier_ = QOpenGLContext::currentContext();
    QSurface* earlierSurface_ = earlier_ ? earlier_->surface() : nullptr;
};

} // namespace

OffscreenView::OffscreenView(const std::filesystem::path& dataFolder, QSize pixels)
    : surface_(std::make_unique<QOffscreenSurface>()), context_(std::make_unique<QOpenGLContext>()) {
    context_->setFormat(Renderer::format());
    if (!context_->create())
        throw std::runtime_error(
            "Cannot draw: there is no display with OpenGL ES 3.0 (without a screen, use xvfb-run)");
    // Taken from the created context, whose format may differ from the one requested.
    surface_->setFormat(context_->format());
    surface_->create();
    // Must precede the renderer, which is made with its context current.
    const Current current(*context_, *surface_);
    resize(pixels);
    renderer_ = std::make_unique<Renderer>(dataFolder);
}

// The renderer and framebuffer go first, by hand, while the context that holds their OpenGL
// objects is still there and current.
OffscreenView::~OffscreenView() {
    const Current current(*context_, *surface_);
    renderer_.reset();
    framebuffer_.reset();
}

void OffscreenView::resize(QSize pixels) {
    if (framebuffer_ && framebuffer_->size() == pixels)
        return;
    const Current current(*context_, *surface_);
    // Replaces the old framebuffer only once it proves valid, so a size that fails leaves the view
    // as it was.
    auto made = std::make_unique<QOpenGLFramebufferObject>(pixels, QOpenGLFramebufferObject::CombinedDepthStencil);
    if (!made->isValid())
        throw std::runtime_error("Cannot draw a picture of " + std::to_string(pixels.width()) + " x " +
                                 std::to_string(pixels.height()) + " pixels");
    framebuffer_ = std::move(made);
}

void OffscreenView::draw() {
    const Current current(*context_, *surface_);
    framebuffer_->bind();
    renderer_->draw(framebuffer_->size());
    gl().glFinish();
}

QImage OffscreenView::grab() {
    const Current current(*context_, *surface_);
    // Its own guard puts back this same context, so the pixels can still be read afterwards.
    draw();
    return framebuffer_->toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace platform
