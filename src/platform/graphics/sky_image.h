#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"

#include <QOpenGLFramebufferObject>

#include <functional>
#include <memory>
#include <optional>

namespace platform {

/// The sky of the last frame, kept as an image. It follows from the way the camera looks and the sky's colours
/// alone, so while those hold still, a copy takes the place of shading every pixel of it again.
class SkyImage {
public:
    /// Copies the sky into the viewport of the framebuffer that is bound, after `draw` has drawn it into the
    /// viewport of the image if it has changed. Returns false, having done nothing, where it cannot copy: into
    /// samples.
    bool copy(const engine::View& view, const engine::Sky& sky, QRect viewport, const std::function<void()>& draw);

private:
    struct Shown {
        engine::Quat rotation;
        float fieldOfView;
        engine::Color top, horizon;

        bool operator==(const Shown&) const = default;
    };

    std::unique_ptr<QOpenGLFramebufferObject> image_;
    std::optional<Shown> shown_;
};

} // namespace platform
