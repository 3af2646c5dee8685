/*
 * Runs the 2D world: it makes figures and assemblies, steps them, and answers overlap and ray
 * queries. Box2D calls back during a step, where `PreSolve` asks the referee whether a pair may
 * touch and `PostSolve` tells it what did. Queries look at figures alone, since the copies in
 * assemblies would report the same colliders again.
 */
#include "engine/physics/flat/parts.h"

#include "engine/math/scalar.h"
#include "engine/services/time.h"

#include <box2d/box2d.h>

namespace engine::physics::flat {
namespace {

constexpr int velocityIterations = 8;
/// More than usual, since scenery that is moved by hand pushes through these alone.
constexpr int positionIterations = 8;

Vec3 fromB2(b2Vec2 vector) {
    return {vector.x, vector.y, 0};
}

struct Neighbours final : b2QueryCallback {
    std::vector<b2Fixture*> fixtures;

    bool ReportFixture(b2Fixture* fixture) override {
        if (isFigure(*fixture))
            fixtures.push_back(fixture);
        // True asks Box2D to go on to the next fixture.
        return true;
    }
};

struct NearestHit final : b2RayCastCallback {
    NearestHit(float rayLength, const Accept& filter) : length(rayLength), accept(filter) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        constexpr float skip = -1;
        // The inside test covers every piece of the figure. Testing just the piece that was hit
        // would let a ray from inside strike the seam between two pieces.
        if (!isFigure(*fixture) || !accept(colliderOf(*fixture)) || startsInside(*fixture->GetBody()))
            return skip;
        hit = Hit{&colliderOf(*fixture), fromB2(point), fromB2(normal), fraction * length};
        // Cuts the ray off at this hit, so any later one is nearer and may simply replace it.
        return fraction;
    }

    bool startsInside(const b2Body& figure) const {
        for (const b2Fixture* piece = figure.GetFixtureList(); piece; piece = piece->GetNext())
            if (piece->TestPoint(origin))
                return true;
        return false;
    }

    b2Vec2 origin;
    // Must be the length of the ray that is cast, as hits come as fractions of it: 0.25 of 8 is a
    // distance of 2.
    float length;
    // Held by reference, so the filter has to outlast the cast.
    const Accept& accept;
    std::optional<Hit> hit;
};

class FlatSimulation final : public Simulation, private b2ContactListener {
public:
    FlatSimulation() {
        const b2BodyDef fixed;
        // A default definition is a static body at the origin, which is what the rails of
        // assemblies are fixed to.
        ground_ = world_.CreateBody(&fixed);
        // A sleeping body is left out of the solver, and its contacts would no longer reach
        // `PostSolve`.
        world_.SetAllowSleeping(false);
        world_.SetContactListener(this);
    }

    Pose poseOf(const Object& object) const override {
        const Mat4& placement = object.worldMatrix();
        // Reads the turn from where the x axis ends up. Scale changes only its length, so (0, 2)
        // is 90 degrees, just as (0, 1) is.
        const float degrees = toDegrees(std::atan2(placement[0].y, placement[0].x));
        return {{Vec2(placement[3]), 0}, turnAbout(axis::forward, degrees)};
    }

    std::unique_ptr<Figure> makeFigure(Collider& collider, Role role, const Pose& pose,
                                       const glm::mat3& stretch) override {
        // The cast is unchecked, so the collider has to be a 2D one.
        return std::make_unique<FlatFigure>(world_, static_cast<Collider2D&>(collider), role, pose, stretch);
    }

    std::unique_ptr<Assembly> makeAssembly(std::span<const Member> members) override {
        return std::make_unique<FlatAssembly>(*ground_, members);
    }

    void step(Referee& referee) override {
        // Must be set before the step, because both contact callbacks use it.
        referee_ = &referee;
        world_.Step(Time::step, velocityIterations, positionIterations);
    }

    // A collider can appear several times, once for each pair of pieces that overlap. The figure's
    // own fixtures are among the neighbours, so `accept` has to turn them away if they are
    // unwanted.
    std::vector<Collider*> overlapping(const Figure& figure, const Accept& accept) override {
        const b2Body& body = static_cast<const FlatFigure&>(figure).body();
        std::vector<Collider*> found;
        for (const b2Fixture* own = body.GetFixtureList(); own; own = own->GetNext()) {
            Neighbours neighbours;
            // The boxes only narrow the search, and `b2TestOverlap` decides. Child 0 is enough, as
            // circles, polygons and single edges have just one.
            world_.QueryAABB(&neighbours, own->GetAABB(0));
            for (b2Fixture* other : neighbours.fixtures)
                if (accept(colliderOf(*other)) && b2TestOverlap(own->GetShape(), 0, other->GetShape(), 0,
                                                                body.GetTransform(), other->GetBody()->GetTransform()))
                    found.push_back(&colliderOf(*other));
        }
        return found;
    }

    std::optional<Hit> cast(const Ray& ray, float distance, const Accept& accept) override {
        NearestHit nearest(distance, accept);
        nearest.origin = {ray.origin.x, ray.origin.y};
        const b2Vec2 end{ray.at(distance).x, ray.at(distance).y};
        // Box2D asserts that a ray has some length, so one without any finds nothing.
        if (b2DistanceSquared(nearest.origin, end) > 0)
            world_.RayCast(&nearest, nearest.origin, end);
        return nearest.hit;
    }

private:
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const Collider& a = colliderOf(*contact->GetFixtureA());
        const Collider& b = colliderOf(*contact->GetFixtureB());
        // Box2D enables a contact again at its next update, so the referee is asked every time.
        contact->SetEnabled(referee_->mayTouch(a, b));
        contact->SetFriction(frictionOf(a, b));
        contact->SetRestitution(bouncinessOf(a, b));
    }

    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulses) override {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // A contact has up to two points, each reported on its own. Box2D's normal runs from A to
        // B and is negated to point away from B, the other collider as A sees it.
        for (int i = 0; i < impulses->count; ++i)
            referee_->touched(colliderOf(*contact->GetFixtureA()), colliderOf(*contact->GetFixtureB()),
                              fromB2(manifold.points[i]), -fromB2(manifold.normal), impulses->normalImpulses[i]);
    }

    // Without gravity here, any pull on an assembly has to be part of the motion given to
    // `launch`.
    b2World world_{{0, 0}};
    b2Body* ground_ = nullptr;
    Referee* referee_ = nullptr; ///< Good during a step.
};

} // namespace
} // namespace engine::physics::flat

std::unique_ptr<engine::physics::Simulation> engine::physics::makeSimulation2D() {
    return std::make_unique<flat::FlatSimulation>();
}
