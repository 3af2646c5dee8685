/*
 * Builds the bends of the tube and joins them end to end. Generate() draws a radius and a ring
 * count, derives the mesh from them and only then lets a placer add items, because placers read
 * the finished shape. AlignWith() uses the radius and angle of both shapes, so both pieces must
 * have been generated before it runs.
 */
#include "games/pipe/pipe.h"

#include "engine/graphics/mesh_view.h"
#include "engine/services/random.h"
#include "games/pipe/pipe_placers.h"

#include <cmath>
#include <numbers>

namespace games::pipe {

namespace {

constexpr float degreesPerRadian = 57.2957764f;
constexpr int cornersPerQuad = 4;

} // namespace

engine::Vec3 Pipe::pointOnTorus(float u, float v) const {
    const float r = curveRadius + pipeRadius * std::cos(v);
    return {r * std::sin(u), r * std::cos(u), pipeRadius * std::sin(v)};
}

void Pipe::Generate(bool withItems) {
    auto& random = engine::random();
    curveRadius = random.between(minCurveRadius, maxCurveRadius);
    // The upper bound of integer() is excluded, hence the + 1.
    curveSegmentCount = random.integer(minCurveSegmentCount, maxCurveSegmentCount + 1);
    setVertices();
    setUv();
    setTriangles();
    showMesh();

    // The old items have to go before the placer runs, or this loop would take the new ones too.
    for (engine::Object* item : object().children())
        item->destroy();
    if (withItems && !generators.empty())
        random.pick(generators)->GenerateItems(*this);
}

// Every quad has four vertices of its own, so that each can carry the whole texture. They lie in
// the order near edge, then far edge: 12 quads and 6 rings make 12 * 4 * 6 = 288. The first ring
// is written without a check, so curveSegmentCount must be at least 1.
void Pipe::setVertices() {
    const std::size_t quadsInRing = static_cast<std::size_t>(pipeSegmentCount) * cornersPerQuad;
    vertices_.assign(quadsInRing * static_cast<std::size_t>(curveSegmentCount), {});
    // An arc is radius times angle, so a tighter bend turns further per ring: at radius 10 and
    // distance 1 a step is 0.1 radians, and 6 rings bend about 34.4 degrees.
    const float uStep = ringDistance / curveRadius;
    curveAngle = uStep * static_cast<float>(curveSegmentCount) * degreesPerRadian;
    const float vStep = 2 * std::numbers::pi_v<float> / static_cast<float>(pipeSegmentCount);

    engine::Vec3 a = pointOnTorus(0, 0), b = pointOnTorus(uStep, 0);
    std::size_t i = 0;
    for (int v = 1; v <= pipeSegmentCount; ++v, i += cornersPerQuad) {
        vertices_[i] = a;
        vertices_[i + 1] = a = pointOnTorus(0, static_cast<float>(v) * vStep);
        vertices_[i + 2] = b;
        vertices_[i + 3] = b = pointOnTorus(uStep, static_cast<float>(v) * vStep);
    }
    for (int ring = 2; ring <= curveSegmentCount; ++ring) {
        const float u = uStep * static_cast<float>(ring);
        engine::Vec3 c = pointOnTorus(u, 0);
        for (int v = 1; v <= pipeSegmentCount; ++v, i += cornersPerQuad) {
            // The near edge is the far edge of the same quad one ring back, copied so that no gap
            // can open between rings.
            vertices_[i] = vertices_[i - quadsInRing + 2];
            vertices_[i + 1] = vertices_[i - quadsInRing + 3];
            vertices_[i + 2] = c;
            vertices_[i + 3] = c = pointOnTorus(u, static_cast<float>(v) * vStep);
        }
    }
}

void Pipe::setUv() {
    uv_.resize(vertices_.size());
    for (std::size_t i = 0; i < uv_.size(); i += cornersPerQuad) {
        uv_[i] = {0, 0};
        uv_[i + 1] = {1, 0};
        uv_[i + 2] = {0, 1};
        uv_[i + 3] = {1, 1};
    }
}

void Pipe::setTriangles() {
    triangles_.clear();
    triangles_.reserve(vertices_.size() / cornersPerQuad * 6);
    // Both triangles share the diagonal from i + 1 to i + 2 and wind the same way. Swapping two
    // indices would turn a face from the inside of the tube to the outside.
    for (std::uint32_t i = 0; i < vertices_.size(); i += cornersPerQuad)
        triangles_.insert(triangles_.end(), {i, i + 2, i + 1, i + 1, i + 2, i + 3});
}

void Pipe::showMesh() {
    engine::Mesh mesh;
    mesh.positions = vertices_;
    mesh.uvs = uv_;
    mesh.indices = triangles_;
    mesh.recomputeNormals();
    auto& view = object().getOrAdd<engine::MeshView>();
    view.mesh = std::move(mesh);
    view.material = material;
}

void Pipe::AlignWith(const Pipe& previous) {
    const int turns = engine::random().integer(0, curveSegmentCount);
    relativeRotation = static_cast<float>(turns) * 360.0f / static_cast<float>(pipeSegmentCount);

    engine::Object& self = object();
    engine::Object* chain = previous.object().parent();
    self.setParent(&previous.object(), engine::Keep::LocalPlacement);
    self.setLocalPosition({});
    self.setLocalRotation(engine::turnAbout(engine::axis::forward, -previous.curveAngle));
    // A piece's origin is the centre of its bend, not a point in the tube. This move goes from the
    // previous centre out to the joint, the twist happens there, and the last move goes back by
    // this piece's own radius, so that its start lies on the joint.
    self.moveLocally({0, previous.curveRadius, 0});
    self.rotate({relativeRotation, 0, 0});
    self.moveLocally({0, -curveRadius, 0});
    self.setParent(chain, engine::Keep::WorldPlacement);
    self.setLocalScale(engine::Vec3(1));
}

void Pipe::changeMaterial(engine::SharedMaterial newMaterial) {
    // Kept here as well as in the view, because the next showMesh() sets the view's material from
    // this field.
    material = std::move(newMaterial);
    object().getOrAdd<engine::MeshView>().material = material;
}

} // namespace games::pipe
