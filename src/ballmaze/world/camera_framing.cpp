/*
 * Finds a camera position by bisection over the distance to the box. For each trial distance the
 * camera is slid sideways until the box's outline is centred on the area, and the outline's size
 * then tells whether to come nearer or go back. The view's rotation and lens never change.
 */
#include "ballmaze/world/camera_framing.h"

#include <array>
#include <limits>

namespace Marblo {
namespace {

constexpr int centringSteps = 8;
// Thirty-two halvings shrink the 399 units between the limits to about 1e-7, finer than a float
// resolves at most distances.
constexpr int distanceSteps = 32;
constexpr float nearest = 1, farthest = 400;

std::array<engine::Vec3, 8> cornersOf(const engine::Bounds& box) {
    std::array<engine::Vec3, 8> corners;
    // Bits 0, 1 and 2 of i pick the x, y and z side: i = 5 gives max x, min y, max z.
    for (int i = 0; i < 8; ++i)
        corners[static_cast<std::size_t>(i)] = {i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                                                i & 4 ? box.max.z : box.min.z};
    return corners;
}

/// The box's outline on the screen, or an empty one when part of it lies behind the camera.
engine::Rect outline(const engine::View& view, const std::array<engine::Vec3, 8>& corners) {
    // Starts inside out, so the first corner sets both ends.
    engine::Rect seen{engine::Vec2(std::numeric_limits<float>::max()),
                      engine::Vec2(-std::numeric_limits<float>::max())};
    for (const engine::Vec3& corner : corners) {
        const engine::Vec3 point = view.worldToScreen(corner);
        if (point.z < view.lens.nearClip)
            return {};
        seen.min = glm::min(seen.min, engine::Vec2(point));
        seen.max = glm::max(seen.max, engine::Vec2(point));
    }
    return seen;
}

/// Stands `distance` back from the box's centre, then slides sideways until the outline is centred on the area.
engine::View centredAt(engine::View view, const engine::Bounds& box, const engine::Rect& area, float distance,
                       engine::Rect& seen) {
    const auto corners = cornersOf(box);
    const engine::Vec3 forward = view.rotation * engine::axis::forward, right = view.rotation * engine::axis::right,
                       up = view.rotation * engine::axis::up;
    view.position = box.centre() - distance * forward;
    for (int step = 0; step < centringSteps; ++step) {
        seen = outline(view, corners);
        if (seen.empty())
            return view;
        // The screen offset becomes world units at the box centre's depth. Nearer and farther
        // corners shift by other amounts, hence the repeated steps.
        const engine::Vec2 off = (seen.centre() - area.centre()) / view.magnification(distance);
        view.position += off.x * right + off.y * up;
    }
    seen = outline(view, corners);
    return view;
}

} // namespace

engine::Vec3 framingPosition(const engine::View& lensAndTurn, const engine::Bounds& box, const engine::Rect& area) {
    float low = nearest, high = farthest;
    engine::Rect seen;
    for (int step = 0; step < distanceSteps; ++step) {
        const float middle = (low + high) / 2;
        centredAt(lensAndTurn, box, area, middle, seen);
        // An empty outline counts as too near, which drives the search back.
        const bool fits = !seen.empty() && seen.width() <= area.width() && seen.height() <= area.height();
        (fits ? high : low) = middle;
    }
    // `high` is the nearest distance found to fit, or still 400 if none did.
    return centredAt(lensAndTurn, box, area, high, seen).position;
}

} // namespace Marblo
