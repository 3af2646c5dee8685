#pragma once

#include "engine/graphics/mesh.h"
#include "engine/scene/object.h"

#include <string>

namespace games::pipe {

class Pipe;

/// How an obstacle or a pick-up looks and touches. The look stands on the wall with its top towards the centre line.
struct PipeItemTemplate {
    std::string name;
    std::string tag;          ///< "obstacle" or "PickUp".
    engine::SharedMesh look;  ///< Shared by all copies, so that they are drawn together.
    float touchRadius = 0.3f; ///< World units, round the look's middle; 0 for scenery that nothing touches.
    float height = 0.4f;      ///< How far it stands out of the wall.
    float spin = 0;           ///< Degrees a frame about its up axis; 0 stands still.
};

/// An obstacle or a pick-up on the inner wall of a piece.
class PipeItem : public engine::Component {
public:
    engine::Handle<engine::Object> rotater; ///< Its first child, which carries the visible part.

    /// A new item of that kind, not yet placed.
    static PipeItem& create(engine::Object& parent, const PipeItemTemplate& kind);

    /// Puts it on `pipe`, `curveRotation` degrees along the bend and `ringRotation` degrees round the tube.
    void Position(Pipe& pipe, float curveRotation, float ringRotation);
    /// Takes it out of the tube, with a puff where it was.
    void explode();
};

} // namespace games::pipe
