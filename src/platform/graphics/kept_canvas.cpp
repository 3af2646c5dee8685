/*
 * Keeps a frame of 2D drawing in an image and repaints just the regions where the batch's pieces
 * differ from those of the frame before. The result is then either copied over the viewport or
 * blended onto what is there. Both ways share one image and one record of what it shows; their
 * backgrounds differ in opacity, so going from one to the other repaints everything. The caller's
 * framebuffer is noted first, because repainting binds the image's own.
 */
#include "platform/graphics/kept_canvas.h"

#include <algorithm>

namespace platform {
namespace {

/// Small enough that the bare world between panels is left alone, large enough that few rectangles are drawn.
constexpr int layeringCell = 32;

/// Lays the kept image, premultiplied, over the pixels of the viewport that starts at `origin`.
const char* const layeringShader = R"(
uniform sampler2D image;
uniform ivec2 origin;
out vec4 colour;
void main() {
    colour = texelFetch(image, ivec2(gl_FragCoord.xy) - origin, 0);
})";

void bindAgain(GLuint target, QRect viewport) {
    gl().glBindFramebuffer(GL_FRAMEBUFFER, target);
    gl().glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
}

} // namespace

void KeptCanvas::show(FlatBatch& batch, QRect viewport, engine::Color background) {
    const GLuint target = boundFramebuffer();
    redraw(batch, viewport.size(), background.withAlpha(1));
    copyColours(image_->handle(), QRect(QPoint(0, 0), viewport.size()), target, viewport);
    bindAgain(target, viewport);
}

void KeptCanvas::showOver(FlatBatch& batch, QRect viewport) {
    const GLuint target = boundFramebuffer();
    // With no colour and no opacity, untouched pixels of the image leave the viewport as it is
    // when blended.
    redraw(batch, viewport.size(), {0, 0, 0, 0});
    // This has to come before the layering, which draws into whatever framebuffer is bound.
    bindAgain(target, viewport);
    layOver(viewport);
}

void KeptCanvas::redraw(FlatBatch& batch, QSize size, engine::Color background) {
    if (!image_ || image_->size() != size) {
        image_ = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil);
        // A new image holds nothing yet, so comparing with the old pieces would leave most of it
        // undrawn.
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
    // The callers pass either full opacity or all zeros, for which plain and premultiplied colours
    // are the same.
    gl().glClearColor(background.r, background.g, background.b, background.a);
    // Clearing obeys the scissor, so the image outside these regions keeps its earlier pixels.
    for (const QRect& region : drawn_) {
        gl().glScissor(region.x(), region.y(), region.width(), region.height());
        gl().glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    batch.flush(whole, drawn_, shown_->pieces);
    gl().glDisable(GL_SCISSOR_TEST);
}

void KeptCanvas::layOver(QRect viewport) {
    if (!layering_) {
        layering_ = std::make_unique<QOpenGLShaderProgram>();
        buildProgram(*layering_, wholeViewportShader, layeringShader);
    }
    layering_->bind();
    layering_->setUniformValue("image", 0);
    // Fragments count from the framebuffer's corner: in a viewport at (100, 50), fragment (110,
    // 70) reads texel (10, 20).
    gl().glUniform2i(layering_->uniformLocation("origin"), viewport.x(), viewport.y());
    gl().glActiveTexture(GL_TEXTURE0);
    gl().glBindTexture(GL_TEXTURE_2D, image_->texture());
    gl().glDisable(GL_DEPTH_TEST);
    gl().glDisable(GL_STENCIL_TEST);
    gl().glDisable(GL_CULL_FACE);
    gl().glEnable(GL_BLEND);
    // The image's colours are already multiplied by their opacity: half covered red, (0.5, 0, 0,
    // 0.5), over white gives (1, 0.5, 0.5).
    gl().glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl().glEnable(GL_SCISSOR_TEST);
    gl().glBindVertexArray(0);
    // Each draw spans the viewport and is cut down by the scissor. The rectangles must not
    // overlap, or translucent pixels would be blended twice.
    for (const QRect& cells : coveringCells(shown_->pieces, viewport.size(), layeringCell)) {
        gl().glScissor(viewport.x() + cells.x(), viewport.y() + cells.y(), cells.width(), cells.height());
        gl().glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    gl().glDisable(GL_SCISSOR_TEST);
}

std::vector<QRect> coveringCells(std::span<const DrawnPiece> pieces, QSize area, int cell) {
    // Rounded up, so that a partial cell at the edge counts: a width of 100 with cells of 32 gives
    // 4 columns.
    const int columns = (area.width() + cell - 1) / cell, rows = (area.height() + cell - 1) / cell;
    std::vector<bool> covered(static_cast<std::size_t>(columns * rows));
    const auto at = [columns](int row, int column) { return static_cast<std::size_t>(row * columns + column); };
    const QRect whole(QPoint(0, 0), area);
    for (const DrawnPiece& piece : pieces) {
        const QRect pixels = piece.pixels.intersected(whole);
        if (pixels.isEmpty())
            continue;
        // The bottom and right of a QRect are its last pixels, hence the inclusive ends: pixels 0
        // to 31 touch one cell of 32, and 0 to 32 touch two.
        for (int row = pixels.top() / cell; row <= pixels.bottom() / cell; ++row)
            for (int column = pixels.left() / cell; column <= pixels.right() / cell; ++column)
                covered[at(row, column)] = true;
    }
    // Runs of covered cells along each row; a run just like one in the row below grows that one's rectangle.
    std::vector<QRect> rectangles;
    // Indices of the rectangles that reach the row before, and of those that reach this one. A
    // rectangle not grown in a row drops out and can grow no more.
    std::vector<std::size_t> open, stillOpen;
    for (int row = 0; row < rows; ++row) {
        stillOpen.clear();
        for (int column = 0; column < columns;) {
            if (!covered[at(row, column)]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && covered[at(row, column)])
                ++column;
            const QRect run(first * cell, row * cell, (column - first) * cell, cell);
            const auto below = std::ranges::find_if(open, [&](std::size_t index) {
                return rectangles[index].left() == run.left() && rectangles[index].width() == run.width();
            });
            if (below != open.end()) {
                rectangles[*below].setBottom(run.bottom());
                stillOpen.push_back(*below);
            } else {
                stillOpen.push_back(rectangles.size());
                rectangles.push_back(run);
            }
        }
        std::swap(open, stillOpen);
    }
    // Cells at the far edges may reach past the area: with a width of 100, the column from 96 to
    // 127 is cut to end at 99.
    for (QRect& rectangle : rectangles)
        rectangle = rectangle.intersected(whole);
    return rectangles;
}

} // namespace platform
