#pragma once

#include "platform/graphics/gl.h"

#include <QOpenGLFramebufferObject>

#include <functional>
#include <optional>

namespace platform {

/// Smooths the edges of meshes on a hardware driver. A software driver would take twice as long, and goes without,
/// unless the environment variable VIMO_MULTISAMPLE is 1; 0 turns it off anywhere.
class Multisampler {
public:
    Multisampler();

    /// Brings what `drawWorld` draws over that background into the viewport, which must be the one in force.
    void draw(QRect viewport, engine::Color background, const std::function<void()>& drawWorld);

private:
    void fitTo(QSize pixels);

    bool enabled_;
    QOpenGLShaderProgram copy_;
    std::optional<QOpenGLFramebufferObject> samples_, resolved_;
};

} // namespace platform
