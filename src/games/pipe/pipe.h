#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/object.h"

#include <memory>
#include <vector>

namespace games::pipe {

class PipeItemGenerator;

/// What one world look authors for its pieces. A piece is a copy of one of these.
struct PipeTemplate {
    float pipeRadius = 1;      ///< World units, from the centre line to the wall.
    int pipeSegmentCount = 12; ///< Quads around the tube.
    float ringDistance = 1;    ///< World units along the centre line from one ring to the next.
    float minCurveRadius = 6, maxCurveRadius = 12;
    int minCurveSegmentCount = 6, maxCurveSegmentCount = 12;          ///< Both included; keep 3 or more for pick-ups.
    std::vector<std::shared_ptr<const PipeItemGenerator>> generators; ///< One is drawn for each piece.
    engine::SharedMaterial material;
};

/// One piece of the tube: a bend of a torus, with its items as children.
class Pipe : public engine::Component, public PipeTemplate {
public:
    Pipe() = default;
    explicit Pipe(PipeTemplate look) : PipeTemplate(std::move(look)) {}

    /// Draws a new bend, builds its mesh, clears the items of its last use and, if asked, places new ones.
    void Generate(bool withItems);
    /// Joins this piece to the end of `previous`, turned by a random whole number of quads about the joint.
    void AlignWith(const Pipe& previous);
    void changeMaterial(engine::SharedMaterial newMaterial);

    float CurveAngle() const { return curveAngle; }
    float CurveRadius() const { return curveRadius; }
    float RelativeRotation() const { return relativeRotation; }
    int CurveSegmentCount() const { return curveSegmentCount; }

    /// In the piece's own space: `u` radians along the bend, `v` radians round the tube.
    engine::Vec3 pointOnTorus(float u, float v) const;

    const std::vector<engine::Vec3>& vertices() const { return vertices_; }
    const std::vector<engine::Vec2>& uv() const { return uv_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }

    float curveRadius = 0;
    int curveSegmentCount = 0;
    float curveAngle = 0;       ///< Degrees of bend.
    float relativeRotation = 0; ///< Degrees of twist against the piece before.

private:
    void setVertices();
    void setUv();
    void setTriangles();
    void showMesh();

    std::vector<engine::Vec3> vertices_;
    std::vector<engine::Vec2> uv_;
    std::vector<std::uint32_t> triangles_;
};

} // namespace games::pipe
