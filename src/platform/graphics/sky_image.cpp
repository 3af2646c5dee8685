#include "platform/graphics/sky_image.h"

#include "platform/graphics/gl.h"

namespace platform {

bool SkyImage::copy(const engine::View& view, const engine::Sky& sky, QRect viewport,
                    const std::function<void()>& draw) {
    GLint target = 0, samples = 0;
    gl().glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    gl().glGetIntegerv(GL_SAMPLES, &samples);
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
    gl().glBindFramebuffer(GL_READ_FRAMEBUFFER, image_->handle());
    gl().glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
    gl().glDisable(GL_SCISSOR_TEST);
    gl().glBlitFramebuffer(0, 0, size.width(), size.height(), viewport.x(), viewport.y(), viewport.right() + 1,
                           viewport.bottom() + 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl().glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    gl().glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
    return true;
}

} // namespace platform
