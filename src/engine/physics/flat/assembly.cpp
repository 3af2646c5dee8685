/*
 * Moves a group of colliders as one dynamic Box2D body for a step at a time. The constructor
 * copies the members' shapes in and measures them once; `launch` then sets mass, pose and motion
 * before the step, and `land` reads the result after it. Joints for frozen axes exist only between
 * those two calls.
 */
#include "engine/physics/flat/parts.h"

#include "engine/math/scalar.h"

#include <box2d/box2d.h>

namespace engine::physics::flat {
namespace {

b2Body& makeBody(b2World& world) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    return *world.CreateBody(&definition);
}

} // namespace

FlatAssembly::FlatAssembly(b2Body& ground, std::span<const Member> members)
    : ground_(ground), body_(makeBody(*ground.GetWorld())) {
    for (const Member& member : members)
        static_cast<const FlatFigure*>(member.figure)->copyTo(body_, member.pose);
    weigh();
}

FlatAssembly::~FlatAssembly() {
    body_.GetWorld()->DestroyBody(&body_);
}

void FlatAssembly::weigh() {
    float area = 0, inertia = 0;
    Vec2 moment;
    for (const b2Fixture* fixture = body_.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part;
        // A density of 1 makes each mass an area. The inertia is about the body's origin, not the
        // part's centre.
        fixture->GetShape()->ComputeMass(&part, 1);
        area += part.mass;
        inertia += part.I;
        moment += part.mass * Vec2(part.center.x, part.center.y);
    }
    // Chains have no area, so an assembly of nothing else keeps an inertia per mass of 1.
    if (area <= 0)
        return;
    centre_ = moment / area;
    // Box2D subtracts the centre's share again, and something must be left after rounding.
    const float offCentre = glm::dot(centre_, centre_);
    // Moves the inertia from the origin to the centre. A unit square centred at (2, 0) has 4.1667
    // per unit of area about the origin, less 4, which leaves 0.1667.
    inertiaPerMass_ = std::max(inertia / area - offCentre, 1e-6f + offCentre * 1e-4f);
}

void FlatAssembly::launch(const Pose& pose, const Motion& motion, float mass, bool continuous) {
    start_ = pose.position;
    startAngle_ = angleOf(pose.rotation);
    freeAxes_ = motion.freeAxes;

    // The centre's share is added back because Box2D expects inertia about the origin. A
    // `freeTurns.z` of 0 gives no inertia, which Box2D treats as a body that cannot turn.
    const float inertia = motion.freeTurns.z * mass * (inertiaPerMass_ + glm::dot(centre_, centre_));
    const b2MassData massData{mass, {centre_.x, centre_.y}, inertia};
    // Mass goes before velocity, since Box2D adjusts the velocity of a turning body when its
    // centre of mass changes.
    body_.SetMassData(&massData);
    body_.SetTransform({start_.x, start_.y}, startAngle_);
    body_.SetLinearVelocity({motion.velocity.x, motion.velocity.y});
    body_.SetAngularVelocity(motion.spin.z);
    body_.ApplyTorque(motion.torque.z, true);
    body_.SetBullet(continuous);
    // Frozen x leaves a rail along y, and the other way round. The rail is anchored at the body's
    // world centre, so the transform has to be set by now.
    if (freeAxes_.x == 0)
        confineTo({0, 1});
    if (freeAxes_.y == 0)
        confineTo({1, 0});
}

// A joint makes the body as firm as a wall along the frozen axis; an unsprung wheel leaves it free to turn.
void FlatAssembly::confineTo(Vec2 line) {
    b2WheelJointDef rail;
    rail.Initialize(&ground_, &body_, body_.GetWorldCenter(), {line.x, line.y});
    rails_.push_back(body_.GetWorld()->CreateJoint(&rail));
}

Outcome FlatAssembly::land() {
    // Emptying the list as the joints go keeps the next launch from inheriting rails.
    for (b2Joint* rail : std::exchange(rails_, {}))
        body_.GetWorld()->DestroyJoint(rail);
    const b2Vec2 end = body_.GetPosition();
    const b2Vec2 velocity = body_.GetLinearVelocity();
    // Multiplying by `freeAxes_` removes what little the joint let through: with y frozen, a move
    // of (3, 0.01) is reported as (3, 0).
    return {Vec3(end.x - start_.x, end.y - start_.y, 0) * freeAxes_,
            turnAbout(axis::forward, toDegrees(body_.GetAngle() - startAngle_)),
            Vec3(velocity.x, velocity.y, 0) * freeAxes_,
            {0, 0, body_.GetAngularVelocity()}};
}

} // namespace engine::physics::flat
