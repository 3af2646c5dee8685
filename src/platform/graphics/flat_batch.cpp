/*
 * Gathers triangles into one list of vertices and one of indices, and draws them with OpenGL.
 * Changes of style cut the indices into runs, which share their drawing state, and into finer
 * pieces, which tell what must be drawn again. Both store only where they begin, so each ends
 * where the next one starts. A clip takes hold at the next `setStyle`, not at once. A flush
 * uploads the lists, draws the runs in order for each region, and then empties the batch.
 */
#include "platform/graphics/flat_batch.h"

#include <cmath>

namespace platform {
namespace {

constexpr char vertexShader[] = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texelIn;
layout(location = 2) in vec4 colorIn;
uniform vec2 viewport;
out vec2 texel;
out vec4 color;
void main() {
    texel = texelIn;
    color = colorIn;
    gl_Position = vec4(position / viewport * 2.0 - 1.0, 0.0, 1.0);
})";

/// With a veil, premultiplied, whose opacity is how much of the shape it hides.
QByteArray fragmentShader(const char* result, bool veiled) {
    // The veil is weighted by the result's own alpha, so a clear pixel takes none of it, and the
    // alpha itself stays as it was.
    const QByteArray veil = veiled ? "result.rgb = result.rgb * (1.0 - veil.a) + veil.rgb * result.a; " : "";
    return QByteArray("uniform sampler2D image; uniform vec4 veil; in vec2 texel; in vec4 color; out vec4 result;\n"
                      "void main() { result = ") +
           result + "; " + veil + "}";
}

std::uint8_t toByte(float share) {
    return static_cast<std::uint8_t>(std::lround(engine::clamp01(share) * 255));
}

} // namespace

// Full red at alpha 0.5 becomes r = 128 and a = 128, as 127.5 is rounded up.
Premultiplied::Premultiplied(engine::Color color) : a(toByte(color.a)) {
    const float alpha = engine::clamp01(color.a);
    r = toByte(color.r * alpha);
    g = toByte(color.g * alpha);
    b = toByte(color.b * alpha);
}

FlatBatch::FlatBatch()
    : array_(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Vertex, position)},
                              {2, GL_FLOAT, offsetof(Vertex, texel)},
                              {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}) {
    // In the order of `Shading`, which serves as the index. The veiled programs follow the plain
    // ones, so veiled `ExactTexels` is 1 + 3 = 4, as `drawRun` works out too.
    constexpr std::array results{"color", "color * texelFetch(image, ivec2(texel), 0)",
                                 "color * texture(image, texel / vec2(textureSize(image, 0)))"};
    for (std::size_t shading = 0; shading < results.size(); ++shading)
        for (const bool veiled : {false, true})
            buildProgram(programs_[shading + veiled * results.size()], vertexShader,
                         fragmentShader(results[shading], veiled));
}

void FlatBatch::setStyle(const Style& style) {
    if (runs_.empty() || veiled_ || runs_.back().style != style || runs_.back().clip != clip_)
        runs_.push_back({style, clip_, indices_.size()});
    veiled_ = false;
    // Without triangles since the last change of style, the piece is pointed at the newest run
    // instead of leaving an empty one behind. A run abandoned this way has no indices, and
    // `drawRun` skips it.
    if (!pieces_.empty() && pieces_.back().firstIndex == indices_.size())
        pieces_.back().run = runs_.size() - 1;
    else
        pieces_.push_back({indices_.size(), runs_.size() - 1});
}

void FlatBatch::image(engine::Rect texels, const engine::Affine& toPixels, Premultiplied tint) {
    const std::uint32_t first = vertexCount();
    // The corners go round the rectangle, as `quad` needs. Each keeps its untransformed position
    // as its texel.
    for (const engine::Vec2& corner : {texels.min, texels.at({1, 0}), texels.max, texels.at({0, 1})})
        vertex(toPixels(corner), tint, corner);
    quad(first, first + 1, first + 2, first + 3);
}

void FlatBatch::veilCollected(engine::Color fill) {
    for (Run& run : runs_)
        run.veil = run.veil.under(fill);
    // Makes the next `setStyle` open a new run even for an equal style and clip. It must be called
    // before more triangles are added, or they would fall under this veil.
    veiled_ = !runs_.empty();
}

void FlatBatch::flush(QRect viewport) {
    // Regions count from the viewport's own corner, so the whole of it starts at 0, 0.
    const QRect whole(QPoint(0, 0), viewport.size());
    flush(viewport, std::span(&whole, 1), {});
}

void FlatBatch::flush(QRect viewport, std::span<const QRect> regions, std::span<const DrawnPiece> pieces) {
    // Nothing needs drawing, but the batch must still be emptied for the next frame.
    if (regions.empty())
        return forget();
    array_.upload(std::as_bytes(std::span(vertices_)), indices_, GL_STREAM_DRAW);
    for (QOpenGLShaderProgram& program : programs_) {
        program.bind();
        program.setUniformValue("viewport", QSizeF(viewport.size()));
    }
    // Order alone decides what lies on top, and triangles may wind either way.
    gl().glDisable(GL_DEPTH_TEST);
    gl().glDisable(GL_CULL_FACE);
    // The source factor is one because the colours are already multiplied by their alpha.
    gl().glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const QRect& region : regions) {
        // Pieces in order, so each run draws from its first piece that touches the region to its last.
        std::size_t piece = 0;
        // `piece` carries on from run to run, which works because the run numbers of the pieces
        // never fall.
        for (std::size_t run = 0; run < runs_.size(); ++run) {
            // Begins as a reversed range, which counts as empty until a piece widens it. In a run
            // of indices 30 to 90 with pieces at 30, 48 and 60, if only the second touches the
            // region, `first` becomes 48 and `end` 60.
            std::size_t first = endOfRun(run), end = runs_[run].firstIndex;
            for (; piece < pieces_.size() && pieces_[piece].run == run; ++piece) {
                // `pieces` is matched to `pieces_` by position, so nothing may be collected
                // between the call that made it and this one.
                if (!pieces.empty() && !pieces[piece].pixels.intersects(region))
                    continue;
                first = std::min(first, pieces_[piece].firstIndex);
                end = std::max(end, endOfPiece(piece));
            }
            if (pieces.empty())
                first = runs_[run].firstIndex, end = endOfRun(run);
            drawRun(run, viewport, region, first, end);
        }
    }
    // Left on, these tests would also restrict what is drawn after the batch.
    gl().glDisable(GL_SCISSOR_TEST);
    gl().glDisable(GL_STENCIL_TEST);
    forget();
}

std::size_t FlatBatch::endOfRun(std::size_t run) const {
    return run + 1 < runs_.size() ? runs_[run + 1].firstIndex : indices_.size();
}

std::size_t FlatBatch::endOfPiece(std::size_t piece) const {
    return piece + 1 < pieces_.size() ? pieces_[piece + 1].firstIndex : indices_.size();
}

void FlatBatch::drawRun(std::size_t run, QRect viewport, QRect region, std::size_t first, std::size_t end) {
    const auto& [style, clip, firstOfRun, veil] = runs_[run];
    const QRect scissor = clip.intersected(region);
    // A coat gets the whole region, not this run's clip, because clearing must also serve later
    // coats with other clips.
    const QRect regionOnTarget = region.translated(viewport.topLeft());
    if (first >= end || scissor.isEmpty()) {
        // A coat that starts the stencil values afresh must still clear them for the coats after it.
        if (coatMark(style.coat) == 1)
            applyCoat(style.coat, regionOnTarget);
        return;
    }
    applyCoat(style.coat, regionOnTarget);
    const bool veiled = veil.opacity > 0;
    QOpenGLShaderProgram& program = programs_[static_cast<std::size_t>(style.shading) + veiled * programs_.size() / 2];
    program.bind();
    if (veiled)
        setUniform(program, "veil", engine::Vec4(veil.colour, veil.opacity));
    if (style.texture)
        style.texture->bind();
    setEnabled(GL_BLEND, style.blend);
    gl().glEnable(GL_SCISSOR_TEST);
    // OpenGL places the scissor on the target, hence the viewport's offset.
    gl().glScissor(viewport.x() + scissor.x(), viewport.y() + scissor.y(), scissor.width(), scissor.height());
    VertexArray::drawTriangles(first, end - first);
}

void FlatBatch::forget() {
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    pieces_.clear();
    coats_ = 0;
    veiled_ = false;
}

int FlatBatch::coatMark(int coat) {
    constexpr int values = 255;
    // Coats 1 to 255 keep their number and 256 starts again at 1. No coat gets 0, the value that
    // the stencil is normally cleared to.
    return coat == 0 ? 0 : (coat - 1) % values + 1;
}

/// Each coat marks its pixels with a stencil value of its own, so the buffer is cleared only when those run out,
/// and only within the region drawn: the regions do not overlap, and clearing stencil values alone is a slow,
/// masked write on a software renderer.
void FlatBatch::applyCoat(int coat, QRect region) {
    setEnabled(GL_STENCIL_TEST, coat != 0);
    if (coat == 0)
        return;
    constexpr int values = 255;
    const int mark = coatMark(coat);
    if (mark == 1) {
        // `glClear` obeys the scissor, so it is set first. `drawRun` sets its own before drawing.
        gl().glEnable(GL_SCISSOR_TEST);
        gl().glScissor(region.x(), region.y(), region.width(), region.height());
        gl().glClear(GL_STENCIL_BUFFER_BIT);
    }
    // The first triangle of a coat to reach a pixel leaves the mark there, and later ones of that
    // coat are then refused.
    gl().glStencilFunc(GL_NOTEQUAL, mark, values);
    gl().glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

} // namespace platform
