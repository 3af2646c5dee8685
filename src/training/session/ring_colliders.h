#pragma once

#include "engine/physics/collider_2d.h"

namespace training {

/// Gives its object a hollow, regular polygon as a collider.
class AddNGonPolygonCollider : public engine::Component {
public:
    struct Surface {
        float friction = 0.5f, bounciness = 0;
    };

    static constexpr float width = 1;

    int numSides = 3;
    float radius = 10; ///< Of the inside.
    Surface physicsMaterial2D;

    void onStart() override;
};

/// Keeps its object's collider a closed line round a circle.
class CircleEdgeCollider2D : public engine::Component {
public:
    float Radius = 1;
    int NumPoints = 32;

    void onStart() override { rebuild(); }
    void onUpdate() override;

private:
    void rebuild();

    float builtRadius_ = 0;
    int builtPoints_ = 0;
};

} // namespace training
