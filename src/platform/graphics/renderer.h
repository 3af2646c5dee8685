#pragma once

#include <QSize>
#include <QSurfaceFormat>

#include <filesystem>
#include <memory>

namespace platform {

/// Draws the engine's frames. Make, use and destroy it with one OpenGL ES 3.0 context current.
class Renderer {
public:
    /// Pictures come from the folder's art/.
    explicit Renderer(const std::filesystem::path& dataFolder);
    ~Renderer();

    /// What it needs of a context and its surface.
    static QSurfaceFormat format();

    /// Draws the current frame, letterboxed, into the bound framebuffer of that size.
    void draw(QSize pixels);

private:
    struct Passes;
    std::unique_ptr<Passes> passes_;
};

} // namespace platform
