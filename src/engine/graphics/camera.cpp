/*
 * Converts between world and screen for a lens, position and rotation, and tells what such a view
 * can see. Points are first turned into the camera's axes, then scaled by the magnification at
 * their depth. Enabled cameras queue in a shared list whose last entry supplies the current view.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/screen.h"

namespace engine {
namespace {

std::vector<Handle<Camera>> enabledCameras;

} // namespace

float View::magnification(float distance) const {
    // A 2D lens ignores the distance: half height 5 on a 720 point high screen gives 360 / 5 = 72
    // points per unit.
    const float halfHeight = lens.perspective ? distance * std::tan(toRadians(lens.fieldOfView / 2)) : lens.halfHeight;
    return screenSize.y / 2 / halfHeight;
}

Mat4 View::worldToView() const {
    const Quat back = inverse(rotation);
    return compose(back * -position, back, Vec3(1));
}

Vec3 View::worldToScreen(Vec3 point) const {
    const Vec3 seen = inverse(rotation) * (point - position);
    // In perspective the magnification at depth 0 would divide by zero.
    if (lens.perspective && seen.z == 0)
        return {screenRect.centre(), 0};
    return {screenRect.centre() + Vec2(seen) * magnification(seen.z), seen.z};
}

Vec3 View::screenToWorld(Vec3 point) const {
    if (lens.perspective && point.z == 0)
        return position;
    return position + rotation * Vec3((Vec2(point) - screenRect.centre()) / magnification(point.z), point.z);
}

Ray View::rayThrough(Vec2 screenPoint) const {
    const Vec3 origin = screenToWorld({screenPoint, lens.nearClip});
    return {origin, direction(screenToWorld({screenPoint, lens.nearClip + 1}) - origin)};
}

bool View::sees(Vec3 centre, float radius) const {
    const Vec3 seen = inverse(rotation) * (centre - position);
    if (seen.z + radius < lens.nearClip || seen.z - radius > lens.farClip)
        return false;
    const Vec2 halfView = screenSize / 2.0f / magnification(1);
    const Vec2 offCentre = glm::abs(Vec2(seen));
    // In perspective the edges slant, so the overshoot is divided to get the true distance from
    // the edge's plane. With halfView 1, a point at x 5 and depth 3 is 2 / 1.41 = 1.41 outside.
    const Vec2 beyondEdge = lens.perspective ? (offCentre - halfView * seen.z) / glm::sqrt(halfView * halfView + 1.0f)
                                             : offCentre - halfView;
    return beyondEdge.x <= radius && beyondEdge.y <= radius;
}

bool View::sees(const Bounds& box, const Mat4& placement) const {
    const Bounds seen = box.transformed(worldToView() * placement);
    if (seen.max.z < lens.nearClip || seen.min.z > lens.farClip)
        return false;
    // Perspective shows most at the box's far end, so this window errs towards seeing it.
    const Rect window = Rect::around({}, screenSize / magnification(std::min(seen.max.z, lens.farClip)));
    return window.touches({seen.min, seen.max});
}

Camera* Camera::main() {
    return enabledCameras.empty() ? nullptr : enabledCameras.back().get();
}

void Camera::onEnable() {
    enabledCameras.emplace_back(this);
}

void Camera::onDisable() {
    std::erase(enabledCameras, Handle<Camera>(this));
}

View currentView() {
    const Camera* camera = Camera::main();
    return camera ? camera->view() : View{};
}

} // namespace engine
