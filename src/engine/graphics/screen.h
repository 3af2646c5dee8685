#pragma once

#include "engine/math/rect.h"

namespace engine {

/// The screen as the app sees it, in points with the origin at the bottom left, whatever the window's size.
inline const Vec2 screenSize{1280, 720};
inline const Rect screenRect{{0, 0}, screenSize};

/// How the screen is scaled into the middle of a window, whose pixels count from the top left.
class Letterbox {
public:
    explicit Letterbox(Vec2 windowSize)
        : scale_(glm::min(windowSize.x / screenSize.x, windowSize.y / screenSize.y)),
          margin_(glm::floor((windowSize - glm::round(screenSize * scale_)) / 2.0f)) {}

    /// Pixels per point.
    float scale() const { return scale_; }
    /// The bars to the left and above, in pixels.
    Vec2 margin() const { return margin_; }

    Vec2 toWindow(Vec2 point) const { return margin_ + Vec2{point.x, screenSize.y - point.y} * scale_; }
    Vec2 toScreen(Vec2 pixel) const {
        const Vec2 fromTop = (pixel - margin_) / scale_;
        return {fromTop.x, screenSize.y - fromTop.y};
    }

private:
    float scale_;
    Vec2 margin_;
};

} // namespace engine
