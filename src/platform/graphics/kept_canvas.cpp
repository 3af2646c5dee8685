#include "platform/graphics/kept_canvas.h"

namespace platform {

void KeptCanvas::show(FlatBatch& batch, QRect viewport, engine::Color background) {
    GLint target = 0;
    gl().glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    const QSize size = viewport.size();
    if (!image_ || image_->size() != size) {
        image_ = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil);
        forget();
    }
    const QRect whole(QPoint(0, 0), size);
    std::vector<DrawnPiece> pieces = batch.pieces(size);
    if (shown_ && shown_->background == background)
        drawn_ = changedRegions(shown_->pieces, pieces);
    else
        drawn_ = {whole};
    shown_ = Shown{std::move(pieces), background};

    image_->bind();
    gl().glViewport(0, 0, size.width(), size.height());
    gl().glEnable(GL_SCISSOR_TEST);
    gl().glClearColor(background.r, background.g, background.b, 1);
    for (const QRect& region : drawn_) {
        gl().glScissor(region.x(), region.y(), region.width(), region.height());
        gl().glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    batch.flush(whole, drawn_, shown_->pieces);

    gl().glDisable(GL_SCISSOR_TEST);
    gl().glBindFramebuffer(GL_READ_FRAMEBUFFER, image_->handle());
    gl().glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
    gl().glBlitFramebuffer(0, 0, size.width(), size.height(), viewport.x(), viewport.y(), viewport.right() + 1,
                           viewport.bottom() + 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl().glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    gl().glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
}

} // namespace platform
