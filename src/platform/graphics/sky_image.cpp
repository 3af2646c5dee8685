/*
 * Keeps the sky in an image that is redrawn only when its size, the camera's rotation or field of
 * view, or the colours change, and copies it into the bound framebuffer.
 */
#include "platform/graphics/sky_image.h"

#include "platform/graphics/gl.h"

namespace platform {

bool SkyImage::copy(const engine::View& view, const engine::Sky& sky, QRect viewport,
                    const std::function<void()>& draw) {
    // Read before `image_->bind()` takes its place.
    const GLuint target = boundFramebuffer();
    GLint samples = 0;
    gl().glGetIntegerv(GL_SAMPLES, &samples);
    // A blit cannot write into a multisampled framebuffer in OpenGL ES 3.0.
    if (samples > 0)
        return false;
    const QSize size = viewport.size();
    const Shown wanted{view.rotation, view.lens.fieldOfView, sky.top, sky.horizon};
    if (!image_ || image_->size() != size || shown_ != wanted) {
        if (!image_ || image_->size() != size)
            image_ = std::make_unique<QOpenGLFramebufferObject>(size);
        image_->bind();
        gl().glViewport(0, 0, size.width(), size.height());
        gl().glDisable(GL_DEPTH_TEST);
        draw();
        shown_ = wanted;
    }
    copyColours(image_->handle(), QRect(QPoint(0, 0), size), target, viewport);
    // Drawing into the image may have moved the viewport to the origin.
    gl().glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
    return true;
}

} // namespace platform
