/*
 * Gives the physics tests one vocabulary for 2D and 3D. A test names its space, In2D or In3D, and
 * PhysicsTest builds the colliders and bodies of that space, attaches contact logs and advances
 * time by whole physics steps. Test suites that take the space as a template parameter have to
 * write this-> before the helpers, because the base class depends on it.
 */
#pragma once

#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_3d.h"
#include "support/engine_test.h"

namespace engine {

/// Writes down its contacts: "T" and "t" for entering and leaving a trigger, "C" and "c" for a collision.
struct ContactLog : Component {
    std::string events;
    int stays = 0;
    // Filled by the first collision, provided that no other event was logged before it.
    physics::Impact firstImpact;
    std::function<void(Collider&)> onEnter;

    void enter(char event, Collider& other) {
        // Logged before the hook runs, so the event is kept even if the hook throws or destroys
        // the object.
        events += event;
        if (onEnter)
            onEnter(other);
    }
    void onTriggerEnter(Collider2D& other) override { enter('T', other); }
    void onTriggerEnter3D(Collider3D& other) override { enter('T', other); }
    void onTriggerStay(Collider2D&) override { ++stays; }
    void onTriggerStay3D(Collider3D&) override { ++stays; }
    void onTriggerExit(Collider2D&) override { events += 't'; }
    void onTriggerExit3D(Collider3D&) override { events += 't'; }
    void onCollisionEnter(const Collision2D& hit) override {
        // Has to come before enter, which makes events no longer empty. The 2D vectors get a z of
        // 0 so that both spaces can share one type.
        if (events.empty())
            firstImpact = {{hit.point, 0}, {hit.normal, 0}, {hit.relativeVelocity, 0}, hit.impulse};
        enter('C', hit.other);
    }
    void onCollisionEnter3D(const Collision3D& hit) override {
        if (events.empty())
            firstImpact = {hit.point, hit.normal, hit.relativeVelocity, hit.impulse};
        enter('C', hit.other);
    }
    void onCollisionStay(const Collision2D&) override { ++stays; }
    void onCollisionStay3D(const Collision3D&) override { ++stays; }
    void onCollisionExit(const Collision2D&) override { events += 'c'; }
    void onCollisionExit3D(const Collision3D&) override { events += 'c'; }
};

/// The two kinds of physics, for tests that hold in both.
struct In2D {
    using Body = Body2D;
    using Collider = Collider2D;
    using Round = shapes::Circle;
    using Block = shapes::Rectangle;
    static Physics2D& physics() { return physics2D(); }
};

struct In3D {
    using Body = Body3D;
    using Collider = Collider3D;
    using Round = shapes::Sphere;
    using Block = shapes::Box;
    static Physics3D& physics() { return physics3D(); }
};

template <class Space>
class PhysicsTest : public testing_support::EngineTest {
protected:
    typename Space::Collider& block(Vec3 position, Vec3 size) {
        return create("Block", position).template add<typename Space::Collider>(typename Space::Block{size});
    }
    /// A wide block whose top is at height 0.
    typename Space::Collider& ground() { return block({0, -0.5f, 0}, {40, 1, 40}); }
    /// Drawn where it really is, so that tests can read its place between frames.
    typename Space::Body& ball(Vec3 position, float gravityScale = 1) {
        // The ball has a radius of 0.5, so at rest on the ground its centre is at height 0.5. A
        // gravityScale of 0 lets tests expect straight paths and unchanged speeds.
        Object& object = create("Ball", position);
        object.add<typename Space::Collider>(typename Space::Round{0.5f});
        auto& body = object.add<typename Space::Body>();
        body.gravityScale = gravityScale;
        body.smooth = false;
        return body;
    }
    static ContactLog& watch(Component& component) { return component.object().add<ContactLog>(); }
    static Vec3 at(const Component& component) { return component.object().position(); }

    void runSteps(int count = 1) {
        // Each frame lasts exactly one physics step, so tests can count steps. With runFrames,
        // frames and steps do not match one to one.
        for (int i = 0; i < count; ++i)
            app.runFrame(Time::step);
    }
};

// Measures the distance between the two vectors as a whole, so the tolerance holds for all axes
// together and not for each. The expected value is turned into the type of the actual one, which
// lets a Vec3 be compared with a 2D vector.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "x " << arg.x << ", y " << arg.y;
    return glm::distance(arg, std::decay_t<decltype(arg)>(expected)) <= tolerance;
}

} // namespace engine
