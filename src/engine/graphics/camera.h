#pragma once

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/scene/object.h"

namespace engine {

struct Lens {
    bool perspective = false;
    float halfHeight = 5;   ///< 2D: world units seen above and below the centre.
    float fieldOfView = 60; ///< 3D: degrees from the bottom edge to the top.
    float nearClip = 0.3f;  ///< Nothing nearer or farther is drawn or touched, in 2D too.
    float farClip = 1000;
};

/// A camera's view at one moment. A screen point's z is its distance in front of the camera, in world units.
struct View {
    Lens lens;
    Vec3 position{0, 0, -10};
    Quat rotation;

    /// Into the camera's own axes.
    Mat4 worldToView() const;
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    Ray rayThrough(Vec2 screenPoint) const;
    bool withinDepth(float distance) const { return distance >= lens.nearClip && distance <= lens.farClip; }
    /// Whether any of the sphere may be on screen.
    bool sees(Vec3 centre, float radius) const;
    /// The same for a box that a matrix places in the world.
    bool sees(const Bounds& box, const Mat4& placement) const;
    /// Screen points per world unit at that distance.
    float magnification(float distance) const;
};

/// Looks along its object's forward axis. The camera enabled last is the one in use.
class Camera : public Component {
public:
    Lens lens;
    Color background = colors::black;

    /// Null in a scene without one.
    static Camera* main();

    View view() const { return {lens, object().position(), object().rotation()}; }

    void onEnable() override;
    void onDisable() override;
};

/// The main camera's view; without a camera, the default 2D view of the origin.
View currentView();

} // namespace engine
