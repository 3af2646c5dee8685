/*
 * Keeps one entry per collider and body, keyed by serial number, and brings a simulation, made on
 * first use, in line with them. A step syncs the figures, launches the bodies, runs the
 * simulation, lands the results on the objects and syncs again, so that overlaps are looked up
 * where things ended. Contacts gather during the step and the overlap lookup, and go out together
 * at the end. Queries sync first as well, since objects may have moved since the last step.
 */
#include "engine/physics/world.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace engine::physics {
namespace {

Role roleOf(const Collider& collider, const Body* body) {
    if (collider.isTrigger)
        return Role::Sensor;
    if (!body)
        return Role::Scenery;
    return body->kinematic() ? Role::Driven : Role::Carried;
}

/// Turning an object changes its stretch by rounding errors alone.
bool alike(const glm::mat3& a, const glm::mat3& b) {
    constexpr float tolerance = 1e-4f;
    for (int i = 0; i < 3; ++i)
        if (glm::distance(a[i], b[i]) > tolerance * glm::length(a[i]))
            return false;
    return true;
}

Accept accepting(const QueryFilter& filter) {
    return [filter](const Collider& collider) {
        return (filter.triggers || !collider.isTrigger) && (filter.layers & layerBit(collider.object().layer)) != 0;
    };
}

} // namespace

void World::add(Collider& collider) {
    colliders_.try_emplace(collider.serial_, ColliderEntry{&collider});
}

void World::remove(Collider& collider) {
    colliders_.erase(collider.serial_);
}

void World::add(Body& body) {
    bodies_.try_emplace(body.serial_, BodyEntry{&body});
    // Makes the next sync look up the owner of every collider again, including those that did not
    // move.
    bodiesChanged_ = true;
}

void World::remove(Body& body) {
    bodies_.erase(body.serial_);
    bodiesChanged_ = true;
}

void World::step(Vec3 gravity) {
    smoothing.beginStep();
    syncColliders();
    if (!bodies_.empty()) {
        launchBodies(gravity);
        simulation().step(*this);
        for (auto& [serial, entry] : bodies_)
            land(entry);
        syncColliders();
    }
    findOverlaps();
    noteOverlaps();
    contacts_.report();
}

// Figures and assemblies refer into the simulation, so it may go only when no entry can hold one.
void World::tidy() {
    if (colliders_.empty() && bodies_.empty())
        simulation_.reset();
}

std::optional<Hit> World::cast(const Ray& ray, float distance, const QueryFilter& filter) {
    const Vec3 heading = direction(ray.direction);
    if (heading == Vec3{} || !(distance > 0))
        return std::nullopt;
    syncColliders();
    return simulation().cast({ray.origin, heading}, std::min(distance, Physics::longestRay), accepting(filter));
}

std::vector<Collider*> World::overlapping(Collider& probe, const Pose& pose, const QueryFilter& filter) {
    syncColliders();
    const auto figure = simulation().makeFigure(probe, Role::Sensor, pose, glm::mat3(1));
    const Accept accept = accepting(filter);
    auto found = simulation().overlapping(*figure, [&](Collider& other) { return &other != &probe && accept(other); });
    std::ranges::sort(found, {}, &Collider::serial_);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

Simulation& World::simulation() {
    if (!simulation_)
        simulation_ = factory_();
    return *simulation_;
}

void World::syncColliders() {
    for (auto& [serial, entry] : colliders_)
        sync(entry);
    bodiesChanged_ = false;
}

void World::sync(ColliderEntry& entry) {
    Collider& collider = *entry.collider;
    const Object& object = collider.object();
    const std::uint32_t version = object.transformVersion();
    const bool moved = std::exchange(entry.transformVersion, version) != version || !entry.figure;
    if (moved || bodiesChanged_) {
        Body* owner = collider.owner();
        owner = owner && bodies_.contains(owner->serial_) ? owner : nullptr;
        if (std::exchange(entry.body, owner) != owner)
            entry.changed = entry.rebuilt = true;
    }
    const Role role = roleOf(collider, entry.body);
    const bool reshaped = collider.takeReshaped() || role != entry.role || !entry.figure;
    if (!moved && !reshaped)
        return;

    entry.changed = true;
    entry.pose = simulation().poseOf(object);
    // Taking the rotation out leaves scale and skew: an object scaled by 2 along its own x axis
    // gives the same matrix however it is turned.
    const glm::mat3 stretch = glm::mat3_cast(engine::inverse(entry.pose.rotation)) * glm::mat3(object.worldMatrix());
    if (!reshaped && alike(stretch, entry.stretch))
        return entry.figure->place(entry.pose);
    entry.figure = simulation().makeFigure(collider, role, entry.pose, stretch);
    entry.role = role;
    // Set only when a figure is built, so that small changes add up against it until they force a
    // new figure, instead of slipping by one at a time.
    entry.stretch = stretch;
    // The body's assembly was built from the old figure, so this tells `assemble` to make a new
    // one.
    entry.rebuilt = true;
}

bool World::mayTouch(const Collider& a, const Collider& b) const {
    return rules_.layersCollide(a.object().layer, b.object().layer) && !a.ignores(b);
}

// Gives the velocity of `b` as seen from `a`, from the motions stored at launch, before the solver
// changed them. With `a` at 3 and `b` at -1 along an axis it is -4; a collider without a body
// counts as still.
void World::touched(Collider& a, Collider& b, Vec3 point, Vec3 normal, float impulse) {
    const auto velocityOf = [this](const Body* body) {
        return body ? bodies_.at(body->serial_).motion.velocity : Vec3{};
    };
    const Body* bodyOfA = colliders_.at(a.serial_).body;
    const Body* bodyOfB = colliders_.at(b.serial_).body;
    contacts_.note(a, bodyOfA, b, bodyOfB, Impact{point, normal, velocityOf(bodyOfB) - velocityOf(bodyOfA), impulse});
}

} // namespace engine::physics
