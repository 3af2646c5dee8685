/*
 * Compares each world with the one before and copies it into an image on its second identical
 * frame, so the third can be shown from there. Any change of signature or viewport ends this.
 */
#include "platform/graphics/kept_world.h"

#include "platform/graphics/gl.h"

namespace platform {

bool KeptWorld::shows(WorldSignature signature, QRect viewport) {
    still_ = viewport == viewport_ && signature == last_;
    held_ = held_ && still_;
    last_ = std::move(signature);
    viewport_ = viewport;
    return held_;
}

void KeptWorld::show() {
    copyColours(image_->handle(), QRect(QPoint(0, 0), viewport_.size()), boundFramebuffer(), viewport_);
}

void KeptWorld::drawn() {
    if (!still_)
        return;
    const GLuint target = boundFramebuffer();
    GLint samples = 0;
    gl().glGetIntegerv(GL_SAMPLES, &samples);
    // Nothing is held then, so the world is drawn anew in each frame.
    if (samples > 0) // Samples can only be copied into the same format and place.
        return;
    if (!image_ || image_->size() != viewport_.size())
        image_ = std::make_unique<QOpenGLFramebufferObject>(viewport_.size());
    copyColours(target, viewport_, image_->handle(), QRect(QPoint(0, 0), viewport_.size()));
    gl().glBindFramebuffer(GL_FRAMEBUFFER, target);
    held_ = true;
}

void KeptWorld::forget() {
    // The image itself stays until the next sweep.
    last_ = {};
    still_ = held_ = false;
}

void KeptWorld::sweep() {
    if (!held_)
        image_.reset();
}

} // namespace platform
