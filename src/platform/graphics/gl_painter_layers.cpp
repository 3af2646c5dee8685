#include "platform/graphics/gl_painter.h"

#include "engine/graphics/screen.h"

#include <QImage>

#include <tuple>

namespace platform {
namespace {

using engine::Vec2;
using Shading = FlatBatch::Shading;

/// Room around the box for the smoothed edges of the shapes along it.
constexpr float featherPixels = 2;

} // namespace

bool GlPainter::LayerKey::operator<(const LayerKey& other) const {
    return std::tie(drawing, box, toLayer, size.x, size.y) <
           std::tie(other.drawing, other.box, other.toLayer, other.size.x, other.size.y);
}

/// Drawn once into an image of its own at the pixels where it shows, so that it looks just as it would have looked
/// drawn straight, and then shown from there: a software driver pays for every smoothed edge of every shape.
void GlPainter::drawCached(engine::DrawingKey key, Rect box, const std::function<void(Painter&)>& paint) {
    // Faded or turned drawings are painted straight: they are seldom still, and a kept image would not match.
    const bool plain =
        state_.tint == engine::colors::white && upright_ && toPixels_.xAxis.x > 0 && toPixels_.yAxis.y > 0;
    // Nor is a drawing in its first frame: one that changes every frame would only be baked in vain.
    const bool still = firstFrames_.get(key, [&] { return frame_; }) != frame_;
    if (box.empty() || !plain || !still || layerOrigin_ != Vec2(0))
        return paint(*this);
    const Rect pixels = toPixels_(box).grown(featherPixels);
    const Vec2 origin = glm::floor(pixels.min);
    const glm::ivec2 size(glm::ceil(pixels.max - origin));
    if (size.x > viewport_.width() || size.y > viewport_.height())
        return paint(*this);

    const LayerKey layer{key,
                         {box.min.x, box.min.y, box.max.x, box.max.y},
                         {toPixels_.xAxis.x, toPixels_.xAxis.y, toPixels_.yAxis.x, toPixels_.yAxis.y,
                          toPixels_.origin.x - origin.x, toPixels_.origin.y - origin.y},
                         size};
    const auto cost = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    const KeptLayer& kept = layers_.get(
        layer, [&] { return bakeLayer(origin, size, paint); }, cost);
    for (const bool blend : {false, true}) {
        for (const Rect& part : blend ? kept.translucentParts : kept.opaqueParts) {
            batch_->setStyle({Shading::ExactTexels, kept.texture, blend});
            batch_->image(part, {{1, 0}, {0, 1}, origin}, engine::colors::white);
        }
    }
}

GlPainter::KeptLayer GlPainter::bakeLayer(Vec2 origin, glm::ivec2 size, const std::function<void(Painter&)>& paint) {
    const State outer = state_;
    batch_ = &batches_[1];
    layerOrigin_ = origin;
    // Clipped to the layer alone, so that the image holds all of the drawing wherever the frame's clip lies.
    const float unitsPerPixel = engine::screenSize.x / static_cast<float>(viewport_.width());
    setState({outer.toScreen, Rect{origin * unitsPerPixel, (origin + Vec2(size)) * unitsPerPixel}, outer.tint});
    paint(*this);

    const GLuint framebuffer = boundFramebuffer();
    std::array<GLint, 4> viewport{};
    gl().glGetIntegerv(GL_VIEWPORT, viewport.data());
    const QSize needed = QSize(size.x, size.y).expandedTo(layerTarget_ ? layerTarget_->size() : QSize());
    if (!layerTarget_ || layerTarget_->size() != needed)
        layerTarget_ =
            std::make_unique<QOpenGLFramebufferObject>(needed, QOpenGLFramebufferObject::CombinedDepthStencil);
    layerTarget_->bind();
    gl().glViewport(0, 0, size.x, size.y);
    gl().glDisable(GL_SCISSOR_TEST);
    gl().glClearColor(0, 0, 0, 0);
    gl().glClear(GL_COLOR_BUFFER_BIT);
    batch_->flush({0, 0, size.x, size.y});
    KeptLayer kept{std::make_shared<Texture>(QSize(size.x, size.y))};
    kept.texture->copyFramebuffer({size.x, size.y});
    // Read back once, so that the clear cells of a sparse drawing cost nothing in each frame that shows it.
    QImage pixels(size.x, size.y, QImage::Format_RGBA8888_Premultiplied);
    for (int row = 0; row < size.y; ++row)
        gl().glReadPixels(0, row, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels.scanLine(row));
    divideByCover(pixels, kept.opaqueParts, kept.translucentParts);
    gl().glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl().glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);

    batch_ = &batches_[0];
    layerOrigin_ = Vec2(0);
    setState(outer);
    return kept;
}

} // namespace platform
