/*
 * Builds Box2D fixtures from 2D colliders, in two uses. A figure is a static or kinematic body
 * that stands for one collider, and `copyTo` gives the same shapes to an assembly's dynamic body.
 * Each fixture carries a pointer to its collider and a group, from which `colliderOf` and
 * `isFigure` later tell what was met.
 */
#include "engine/physics/flat/parts.h"

#include "engine/physics/geometry.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <glm/gtc/quaternion.hpp>

namespace engine::physics::flat {
namespace {

// Box2D lets two fixtures collide only if each one's mask contains the other's group, so a figure
// can refuse assemblies by its own mask alone.
constexpr std::uint16_t figureGroup = 1;
constexpr std::uint16_t assemblyGroup = 2;

b2Vec2 toB2(Vec2 vector) {
    return {vector.x, vector.y};
}

/// Adds a collider's shapes to a body.
class Fitter {
public:
    Fitter(b2Body& body, Collider2D& collider, std::uint16_t group, std::uint16_t meets)
        : body_(body), collider_(collider) {
        // Converted to `Collider*` before it becomes a number, because `colliderOf` reads it back
        // as exactly that type.
        fixture_.userData.pointer = reinterpret_cast<std::uintptr_t>(static_cast<Collider*>(&collider));
        fixture_.filter.categoryBits = group;
        fixture_.filter.maskBits = meets;
        fixture_.restitutionThreshold = slowestBounce;
    }

    // `stretch` acts on the shape and its offset, and `shift` is added afterwards, so it is not
    // scaled.
    void fit(const glm::mat3& stretch, Vec2 shift) {
        if (const auto* circle = std::get_if<shapes::Circle>(&collider_.shape)) {
            b2CircleShape shape;
            shape.m_radius = radiusOf(*circle, stretch);
            shape.m_p = toB2(shift + Vec2(stretch * Vec3(collider_.offset, 0)));
            return add(shape);
        }
        std::vector<Vec2> corners = cornersOf(collider_, stretch);
        for (Vec2& corner : corners)
            corner += shift;
        if (std::holds_alternative<shapes::Chain>(collider_.shape))
            return addChain(spacedOut(corners, b2_linearSlop));
        // A convex outline with more corners than Box2D's polygon limit is cut up as well, which
        // keeps `addConvex` within the fixed arrays it fills.
        for (const auto& piece : convexPieces(corners, b2_maxPolygonVertices))
            addConvex(piece);
    }

private:
    void add(const b2Shape& shape) {
        fixture_.shape = &shape;
        body_.CreateFixture(&fixture_);
        // The body has copied the shape, which is about to go.
        fixture_.shape = nullptr;
    }

    // Filled in by hand, because `b2PolygonShape::Set` aborts on slivers.
    void addConvex(const std::vector<Vec2>& corners) {
        b2PolygonShape shape;
        shape.m_count = static_cast<int>(corners.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 side = direction(corners[(i + 1) % corners.size()] - corners[i]);
            shape.m_vertices[i] = toB2(corners[i]);
            // Points outwards only for anticlockwise corners, as `convexPieces` supplies: a bottom
            // side running (1, 0) gets the normal (0, -1).
            shape.m_normals[i] = {side.y, -side.x};
            shape.m_centroid += toB2(corners[i] / static_cast<float>(corners.size()));
        }
        add(shape);
    }

    // Only one-sided edges know their neighbours and let things slide across the joints, so there is one for each side.
    void addChain(const std::vector<Vec2>& points) {
        if (points.size() < 2)
            return;
        // The number of edges, one less than the number of points.
        const std::size_t last = points.size() - 1;
        // A closed chain repeats its first point at the end, so a triangle has four points and
        // three edges.
        const bool closed = last > 2 && glm::distance(points.front(), points.back()) <= b2_linearSlop;
        for (std::size_t i = 0; i < last; ++i) {
            // The neighbour of an end skips the repeated point: in that triangle, edge 0 is
            // preceded by point 2 and edge 2 is followed by point 1. An open end has no neighbour
            // and uses the edge's own other end.
            const b2Vec2 before = toB2(points[i > 0 ? i - 1 : closed ? last - 1 : 1]);
            const b2Vec2 after = toB2(points[i + 1 < last ? i + 2 : closed ? 1 : last - 1]);
            b2EdgeShape edge;
            edge.SetOneSided(before, toB2(points[i]), toB2(points[i + 1]), after);
            add(edge);
            // Swapping the ends and the neighbours makes the same edge face the other way.
            edge.SetOneSided(after, toB2(points[i + 1]), toB2(points[i]), before);
            add(edge);
        }
    }

    b2Body& body_;
    Collider2D& collider_;
    b2FixtureDef fixture_;
};

b2Body& makeBody(b2World& world, Role role, const Pose& pose) {
    b2BodyDef definition;
    // Only a kinematic body is carried along by its velocity during a step; a static one stays
    // where `place` puts it.
    definition.type = role == Role::Driven ? b2_kinematicBody : b2_staticBody;
    definition.position = toB2(pose.position);
    definition.angle = angleOf(pose.rotation);
    return *world.CreateBody(&definition);
}

} // namespace

Collider& colliderOf(b2Fixture& fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps its user data as a number; this undoes the cast above.
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

bool isFigure(const b2Fixture& fixture) {
    return fixture.GetFilterData().categoryBits == figureGroup;
}

FlatFigure::FlatFigure(b2World& world, Collider2D& collider, Role role, const Pose& pose, const glm::mat3& stretch)
    : collider_(collider), stretch_(stretch), body_(makeBody(world, role, pose)) {
    // Other roles get an empty mask and so never make contacts. Queries and ray casts do not look
    // at the mask, so they still find these figures.
    const bool solid = role == Role::Scenery || role == Role::Driven;
    // No shift, because the body itself already stands at the pose.
    Fitter(body_, collider, figureGroup, solid ? assemblyGroup : 0).fit(stretch, {});
}

FlatFigure::~FlatFigure() {
    body_.GetWorld()->DestroyBody(&body_);
}

void FlatFigure::place(const Pose& pose) {
    body_.SetTransform(toB2(pose.position), angleOf(pose.rotation));
}

void FlatFigure::drive(Vec3 velocity, Vec3 spin) {
    // Has an effect on driven figures only, as Box2D ignores a velocity set on a static body.
    body_.SetLinearVelocity(toB2(velocity));
    body_.SetAngularVelocity(spin.z);
}

void FlatFigure::copyTo(b2Body& carrier, const Pose& pose) const {
    // The carrier has its own transform, so the member's relative turn is worked into the shapes,
    // after the stretch. Copies meet figures and other assemblies alike.
    Fitter(carrier, collider_, assemblyGroup, figureGroup | assemblyGroup)
        .fit(glm::mat3_cast(pose.rotation) * stretch_, pose.position);
}

} // namespace engine::physics::flat
