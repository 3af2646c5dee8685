#pragma once

#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/physics/smoothing.h"

namespace engine::physics {

/// Keeps a simulation in line with the live colliders and bodies, and the objects in line with the simulation.
/// The components hold the truth: a step copies their state in and the result out.
class World final : private Referee {
public:
    using Factory = std::unique_ptr<Simulation> (*)();

    World(const Physics& rules, Factory factory) : rules_(rules), factory_(factory) {}

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Body& body);
    void remove(Body& body);

    void step(Vec3 gravity);
    /// Drops the simulation when nothing is left in it, so that no scene depends on the one before.
    void tidy();

    std::optional<Hit> cast(const Ray& ray, float distance, const QueryFilter& filter);
    /// What a collider that is on no object would overlap there, in creation order.
    std::vector<Collider*> overlapping(Collider& probe, const Pose& pose, const QueryFilter& filter);

    Smoothing smoothing;

private:
    struct ColliderEntry {
        Collider* collider;
        Body* body = nullptr;
        std::unique_ptr<Figure> figure;
        Role role = Role::Scenery;
        Pose pose;
        glm::mat3 stretch;
        std::uint32_t transformVersion = 0;
        bool rebuilt = true; ///< Since its body last looked.
        bool changed = true; ///< Since overlaps were last looked for.
        bool isNew = true;
    };
    struct BodyEntry {
        Body* body;
        std::unique_ptr<Assembly> assembly;
        std::vector<Member> members;        ///< Those of the assembly. Their figures may be gone.
        std::vector<ColliderEntry*> solids; ///< Good for one step.
        Motion motion;                      ///< At the start of the step.
    };
    /// Pairs of serials. Scenery that was placed overlapping keeps silent while it stays the distance given here apart.
    using Overlaps = std::map<std::pair<std::uint64_t, std::uint64_t>, std::optional<float>>;

    Simulation& simulation();
    void syncColliders();
    void sync(ColliderEntry& entry);

    void launchBodies(Vec3 gravity);
    void launchDynamic(BodyEntry& entry, Vec3 gravity);
    void launchKinematic(BodyEntry& entry);
    void assemble(BodyEntry& entry, const Pose& pose);
    void land(BodyEntry& entry);

    void findOverlaps();
    void addOverlapsOf(const ColliderEntry& entry, const Overlaps& before);
    void noteOverlaps();

    bool mayTouch(const Collider& a, const Collider& b) const override;
    void touched(Collider& a, Collider& b, Vec3 point, Vec3 normal, float impulse) override;

    const Physics& rules_;
    Factory factory_;
    std::unique_ptr<Simulation> simulation_;
    std::map<std::uint64_t, ColliderEntry> colliders_;
    std::map<std::uint64_t, BodyEntry> bodies_;
    bool bodiesChanged_ = false;
    Overlaps overlaps_;
    Contacts contacts_;
};

} // namespace engine::physics
