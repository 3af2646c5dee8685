/*
 * Carries bodies through a step: it sorts the solid colliders by body, launches each body, and
 * after the simulation lands the outcome on its object. Dynamic bodies go in as assemblies, with
 * gravity, force and drag already worked into their velocity. Kinematic ones have no assembly:
 * their colliders are only told how fast they move and spin, and `land` works out the path itself.
 * The colliders must be synced first, since launching uses their figures and poses.
 */
#include "engine/physics/world.h"

#include "engine/math/scalar.h"
#include "engine/services/time.h"

#include <glm/gtc/quaternion.hpp>

namespace engine::physics {
namespace {

bool alike(const Member& a, const Member& b) {
    constexpr float tolerance = 1e-3f;
    // The vector part of a rotation is as long as the sine of half its angle, so 0.001 allows
    // about 0.11 degrees. `q` and `-q` count as the same turn.
    const Quat turn = a.pose.rotation * engine::inverse(b.pose.rotation);
    return a.figure == b.figure && glm::distance(a.pose.position, b.pose.position) < tolerance &&
           glm::length(Vec3(turn.x, turn.y, turn.z)) < tolerance;
}

/// The share of a speed that is left after one step.
float keptUnder(float drag) {
    // Dividing keeps the share between 0 and 1 however large the drag: with steps of 0.02 s, a
    // drag of 5 leaves 1 / 1.1, about 0.91.
    return 1 / (1 + std::max(0.0f, drag) * Time::step);
}

/// One bad number from a game must not spread to everything that the body touches.
Vec3 finiteOrZero(Vec3 vector) {
    return std::isfinite(glm::dot(vector, vector)) ? vector : Vec3{};
}

Outcome coast(const Motion& motion) {
    const Vec3 about = direction(motion.spin);
    const Quat turn = about == Vec3{} ? Quat{} : turnAbout(about, toDegrees(glm::length(motion.spin)) * Time::step);
    return {motion.velocity * Time::step, turn, motion.velocity, motion.spin};
}

} // namespace

void World::launchBodies(Vec3 gravity) {
    for (auto& [serial, entry] : bodies_)
        entry.solids.clear();
    // Goes through the colliders in serial order, so a body's list keeps its order from step to
    // step, as `assemble` needs for its comparison.
    for (auto& [serial, entry] : colliders_)
        if (entry.body && entry.role != Role::Sensor)
            bodies_.at(entry.body->serial_).solids.push_back(&entry);

    for (auto& [serial, entry] : bodies_) {
        Motion& motion = entry.motion = entry.body->motion();
        for (Vec3* vector : {&motion.velocity, &motion.spin, &motion.force, &motion.torque})
            *vector = finiteOrZero(*vector);
        if (entry.body->kinematic())
            launchKinematic(entry);
        else
            launchDynamic(entry, gravity);
    }
}

void World::launchDynamic(BodyEntry& entry, Vec3 gravity) {
    const Body& body = *entry.body;
    Motion& motion = entry.motion;
    const Vec3 acceleration = gravity * body.gravityScale + motion.force / body.inertMass();
    motion.velocity = (motion.velocity + acceleration * Time::step) * keptUnder(body.drag) * motion.freeAxes;
    motion.spin *= keptUnder(body.angularDrag) * motion.freeTurns;

    const Pose pose = simulation().poseOf(body.object());
    assemble(entry, pose);
    entry.assembly->launch(pose, motion, body.inertMass(), body.continuous);
}

void World::launchKinematic(BodyEntry& entry) {
    entry.assembly.reset();
    const Motion& motion = entry.motion;
    const Vec3 pivot = simulation().poseOf(entry.body->object()).position;
    // Away from the pivot the spin adds speed: with a spin of 2 about z, a collider 3 along x gets
    // 6 along y on top.
    for (const ColliderEntry* solid : entry.solids)
        solid->figure->drive(motion.velocity + glm::cross(motion.spin, solid->pose.position - pivot), motion.spin);
}

void World::assemble(BodyEntry& entry, const Pose& pose) {
    const Quat back = engine::inverse(pose.rotation);
    std::vector<Member> members;
    bool stale = !entry.assembly;
    for (ColliderEntry* solid : entry.solids) {
        // Poses are taken relative to the body, so moving the body as a whole leaves its assembly
        // valid.
        members.push_back(
            {solid->figure.get(), {back * (solid->pose.position - pose.position), back * solid->pose.rotation}});
        stale |= std::exchange(solid->rebuilt, false);
    }
    if (!stale && std::ranges::equal(members, entry.members, alike))
        return;
    entry.assembly = simulation().makeAssembly(members);
    entry.members = std::move(members);
}

void World::land(BodyEntry& entry) {
    Body& body = *entry.body;
    const Outcome outcome = entry.assembly ? entry.assembly->land() : coast(entry.motion);
    body.setMotion(outcome.velocity, outcome.spin);
    if (outcome.shift == Vec3{} && outcome.turn == Quat{})
        return;
    const Pose from = Smoothing::localPoseOf(body.object());
    body.displace(outcome.shift, outcome.turn);
    if (body.smooth)
        smoothing.noteMove(body.object(), from);
}

} // namespace engine::physics
