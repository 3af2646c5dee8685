#include "platform/graphics/renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/display_list.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "platform/graphics/gl_painter.h"
#include "platform/graphics/kept_world.h"
#include "platform/graphics/multisampler.h"
#include "platform/graphics/world_pass.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

    void draw(QSize pixels);

    void beginSweep() {
        pictures.beginSweep();
        painter.beginSweep();
        keptWorld.forget();
    }
    /// What the first frame of a new scene did not draw goes: the memory of one screen is not held for all the others.
    void sweep() {
        pictures.sweep();
        painter.sweep();
        keptWorld.sweep();
#ifdef __GLIBC__
        // The allocator keeps freed memory for reuse: the pages of the images just let go are given back.
        malloc_trim(0);
#endif
    }

    Pictures pictures;
    WorldPass world{pictures};
    Multisampler multisampler;
    KeptWorld keptWorld;
    GlPainter painter{pictures};
    KeptCanvas canvas;
    KeptCanvas overWorld;         ///< The 2D layer over a world, which changes far less often than the world below.
    std::uint64_t sceneLoads = 0; ///< As counted when the last frame was drawn.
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
    const std::uint64_t loads = engine::scenes().loads();
    const bool newScene = std::exchange(passes_->sceneLoads, loads) != loads;
    if (newScene)
        passes_->beginSweep();
    passes_->draw(pixels);
    if (newScene)
        passes_->sweep();
}

void Renderer::Passes::draw(QSize pixels) {
    const QRect viewport = viewportIn(pixels);
    const engine::Camera* camera = engine::Camera::main();
    const engine::Color background = camera ? camera->background : backdrop;
    world.freeUnusedMeshes();
    const engine::WorldList seen = engine::worldList();
    if (seen.empty()) {
        // The canvas fills the viewport, with the background where nothing is drawn.
        if (viewport.size() != pixels)
            clear(pixels, viewport, backdrop);
        gl().glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
        painter.begin(viewport);
        engine::paintGraphics(painter);
        return painter.end(canvas, background);
    }

    canvas.forget();
    // Painted before the world that it lies over, so that a dimming of the whole screen is worked into the world.
    painter.begin(viewport, true);
    engine::paintGraphics(painter);
    const WorldFrame frame(seen, painter.veil());
    const engine::Color veiled = frame.veil.over(background);
    const bool kept = keptWorld.shows(WorldSignature(frame, viewport, veiled), viewport);
    if (viewport.size() != pixels || (!kept && !WorldPass::fillsViewport(seen)))
        clear(pixels, viewport, veiled);
    gl().glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
    if (kept) {
        keptWorld.show();
    } else {
        multisampler.draw(viewport, veiled, [&] { world.draw(frame); });
        keptWorld.drawn();
    }
    painter.endOver(overWorld);
}

} // namespace platform
