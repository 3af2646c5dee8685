#include "platform/graphics/kept_world.h"

#include "platform/graphics/gl.h"

namespace platform {
namespace {

void copyColours(GLuint from, QRect fromArea, GLuint to, QRect toArea) {
    gl().glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    gl().glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    gl().glDisable(GL_SCISSOR_TEST);
    gl().glBlitFramebuffer(fromArea.x(), fromArea.y(), fromArea.right() + 1, fromArea.bottom() + 1, toArea.x(),
                           toArea.y(), toArea.right() + 1, toArea.bottom() + 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

GLuint boundFramebuffer() {
    GLint bound = 0;
    gl().glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    return static_cast<GLuint>(bound);
}

} // namespace

bool KeptWorld::shows(WorldSignature signature, QRect viewport) {
    still_ = viewport == viewport_ && signature == last_;
    held_ = held_ && still_;
    last_ = std::move(signature);
    viewport_ = viewport;
    return held_;
}

void KeptWorld::show() {
    const GLuint target = boundFramebuffer();
    copyColours(image_->handle(), QRect(QPoint(0, 0), viewport_.size()), target, viewport_);
    gl().glBindFramebuffer(GL_FRAMEBUFFER, target);
}

void KeptWorld::drawn() {
    if (!still_)
        return;
    const GLuint target = boundFramebuffer();
    GLint samples = 0;
    gl().glGetIntegerv(GL_SAMPLES, &samples);
    if (samples > 0) // Samples can only be copied into the same format and place.
        return;
    if (!image_ || image_->size() != viewport_.size())
        image_ = std::make_unique<QOpenGLFramebufferObject>(viewport_.size());
    copyColours(target, viewport_, image_->handle(), QRect(QPoint(0, 0), viewport_.size()));
    gl().glBindFramebuffer(GL_FRAMEBUFFER, target);
    held_ = true;
}

void KeptWorld::forget() {
    last_ = {};
    still_ = held_ = false;
}

void KeptWorld::sweep() {
    if (!held_)
        image_.reset();
}

} // namespace platform
