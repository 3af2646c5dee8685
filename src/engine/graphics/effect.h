#pragma once

#include "engine/graphics/graphic.h"

namespace engine {

/// Takes the shapes of an effect, in world units, and turns them towards the viewer.
class EffectSink {
public:
    struct Point {
        Vec3 position;
        float size = 0; ///< A line's width, or a picture's side.
        Color color;
    };

    virtual void line(std::span<const Point> points) = 0;
    /// Degrees, counter-clockwise.
    virtual void picture(std::string_view picture, const Point& centre, float angle) = 0;

protected:
    ~EffectSink() = default;
};

/// Lines and particles. Before a 3D camera they stand among the meshes, which can hide them; in 2D and on a canvas
/// they are painted in turn like any graphic. Widths, sizes and speeds are world units, or points on a canvas,
/// whatever the scale of the object itself.
class Effect : public Graphic {
public:
    virtual void describe(EffectSink& sink) const = 0;

    bool amongMeshes() const;

    /// An effect may reach anywhere.
    Rect bounds() const final;
    void paint(Painter& painter) const final;

protected:
    /// World units per unit of its widths, sizes and speeds.
    float unit() const;
};

} // namespace engine
