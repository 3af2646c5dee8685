#include "platform/graphics/renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/display_list.h"
#include "engine/graphics/screen.h"
#include "platform/graphics/gl_painter.h"
#include "platform/graphics/multisampler.h"
#include "platform/graphics/world_pass.h"

namespace platform {
namespace {

constexpr engine::Color backdrop = engine::Color::hex(0x0E1A2B);

/// Where the screen lies in the framebuffer, counted from the bottom left.
QRect viewportIn(QSize pixels) {
    const engine::Letterbox letterbox({pixels.width(), pixels.height()});
    const glm::ivec2 size = glm::round(engine::screenSize * letterbox.scale());
    const glm::ivec2 margin = letterbox.margin();
    return {margin.x, pixels.height() - margin.y - size.y, size.x, size.y};
}

void clearTo(engine::Color color) {
    gl().glClearColor(color.r, color.g, color.b, 1);
    gl().glClear(GL_COLOR_BUFFER_BIT);
}

void clear(QSize pixels, QRect viewport, engine::Color background) {
    gl().glDisable(GL_SCISSOR_TEST);
    if (viewport.size() != pixels && background != backdrop) {
        clearTo(backdrop);
        gl().glEnable(GL_SCISSOR_TEST);
        gl().glScissor(viewport.x(), viewport.y(), viewport.width(), viewport.height());
    }
    clearTo(background);
    gl().glDisable(GL_SCISSOR_TEST);
}

} // namespace

struct Renderer::Passes {
    explicit Passes(const std::filesystem::path& dataFolder) : pictures(dataFolder) {}

    Pictures pictures;
    WorldPass world{pictures};
    Multisampler multisampler;
    GlPainter painter{pictures};
    KeptCanvas canvas;
};

Renderer::Renderer(const std::filesystem::path& dataFolder) : passes_(std::make_unique<Passes>(dataFolder)) {}

Renderer::~Renderer() = default;

QSurfaceFormat Renderer::format() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGLES);
    format.setVersion(3, 0);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    return format;
}

void Renderer::draw(QSize pixels) {
    if (pixels.isEmpty())
        return;
    const QRect viewport = viewportIn(pixels);
    const engine::Camera* camera = engine::Camera::main();
    const engine::Color background = camera ? camera->background : backdrop;
    passes_->world.freeUnusedMeshes();
    const engine::WorldList world = engine::worldList();
    if (world.empty()) {
        // The canvas fills the viewport, with the background where nothing is drawn.
        if (viewport.size() != pixels)
            clear(pixels, viewport, backdrop);
        gl().glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
        passes_->painter.begin(viewport);
        engine::paintGraphics(passes_->painter);
        return passes_->painter.end(passes_->canvas, background);
    }

    passes_->canvas.forget();
    if (viewport.size() != pixels || !WorldPass::fillsViewport(world))
        clear(pixels, viewport, background);
    gl().glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
    passes_->multisampler.draw(viewport, background, [&] { passes_->world.draw(world); });
    passes_->painter.begin(viewport);
    engine::paintGraphics(passes_->painter);
    passes_->painter.end();
}

} // namespace platform
