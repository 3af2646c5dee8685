/*
 * Draws the world into a framebuffer with several samples per pixel, resolves that into a plain
 * texture, and draws the texture into the caller's framebuffer. When smoothing is off, `draw` just
 * runs the callback on the framebuffer that is bound.
 */
#include "platform/graphics/multisampler.h"

namespace platform {
namespace {

constexpr int samplesPerPixel = 4;

// `place` runs from -1 to 1 across the viewport, and the texture from 0 to 1.
constexpr char copyShader[] = R"(
in vec2 place;
uniform sampler2D image;
out vec4 result;
void main() { result = texture(image, place * 0.5 + 0.5); })";

// Needs a current context for the driver's name. A value of the variable that is not a number
// counts as 0, thus as off.
bool wanted() {
    if (qEnvironmentVariableIsSet("VIMO_MULTISAMPLE"))
        return qEnvironmentVariableIntValue("VIMO_MULTISAMPLE") != 0;
    const QByteArray driver = QByteArray(reinterpret_cast<const char*>(gl().glGetString(GL_RENDERER))).toLower();
    return std::ranges::none_of(std::array{"llvmpipe", "softpipe", "swiftshader", "software"},
                                [&](const char* name) { return driver.contains(name); });
}

} // namespace

Multisampler::Multisampler() : enabled_(wanted()) {
    if (enabled_)
        buildProgram(copy_, wholeViewportShader, copyShader);
}

void Multisampler::fitTo(QSize pixels) {
    if (samples_ && samples_->size() == pixels)
        return;
    QOpenGLFramebufferObjectFormat format;
    format.setInternalTextureFormat(GL_RGBA8);
    resolved_.emplace(pixels, format);
    format.setSamples(samplesPerPixel);
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    samples_.emplace(pixels, format);
    // A failure turns smoothing off for good, because `draw` calls this only while `enabled_`
    // holds.
    enabled_ = samples_->isValid() && resolved_->isValid();
}

void Multisampler::draw(QRect viewport, engine::Color background, const std::function<void()>& drawWorld) {
    GLuint target = 0;
    if (enabled_) {
        target = boundFramebuffer();
        fitTo(viewport.size());
        // `fitTo` may just have cleared `enabled_`; the world then goes straight to the caller's
        // framebuffer.
        gl().glBindFramebuffer(GL_FRAMEBUFFER, enabled_ ? samples_->handle() : target);
    }
    if (!enabled_)
        return drawWorld();

    const int width = viewport.width(), height = viewport.height();
    gl().glViewport(0, 0, width, height);
    gl().glClearColor(background.r, background.g, background.b, 1);
    gl().glClear(GL_COLOR_BUFFER_BIT);
    drawWorld();

    // Samples can only be resolved into the same format and place, which a window need not offer.
    const QRect whole(0, 0, width, height);
    copyColours(samples_->handle(), whole, resolved_->handle(), whole);
    // The world was drawn at the origin of its own framebuffer, so both the target and the
    // viewport's place must be put back before the copy.
    gl().glBindFramebuffer(GL_FRAMEBUFFER, target);
    gl().glViewport(viewport.x(), viewport.y(), width, height);
    gl().glBindTexture(GL_TEXTURE_2D, resolved_->texture());
    copy_.bind();
    drawWholeViewport();
}

} // namespace platform
