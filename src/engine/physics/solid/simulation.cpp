/*
 * Puts a Bullet world behind the `Simulation` interface: it makes figures and assemblies, steps
 * them, and answers overlap and ray queries. Launching an assembly may raise the shared
 * `substeps_`, which the next `step` uses up, so launches have to come before the step. In each
 * substep the world hands its contacts to the referee twice, for vetting between detection and
 * solving and for reporting afterwards. Queries look at figures alone and lead back to colliders
 * through `colliderOf`.
 */
#include "engine/physics/solid/parts.h"

#include "engine/services/time.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

namespace engine::physics::solid {
namespace {

/// The share of an overlap that one step undoes. High, since scenery that is moved by hand pushes through this alone.
constexpr float pushOutShare = 0.8f;
/// Resting things sink in this far, so that rounding never parts them.
constexpr float restingDepth = 0.0002f;

const btCollisionObject& objectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

struct Neighbours final : btBroadphaseAabbCallback {
    std::vector<btCollisionObject*> figures;

    bool process(const btBroadphaseProxy* proxy) override {
        if (proxy->m_collisionFilterGroup == figureGroup)
            figures.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

struct OverlapTest final : btCollisionWorld::ContactResultCallback {
    bool overlaps = false;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports points that are still a little apart, with a positive distance. One
        // point at 0 or below is enough, so 0.01 followed by -0.002 gives true.
        overlaps |= point.getDistance() <= 0;
        return 0;
    }
};

struct NearestHit final : btCollisionWorld::ClosestRayResultCallback {
    NearestHit(Vec3 from, Vec3 to, const Accept& filter)
        : ClosestRayResultCallback(toBullet(from), toBullet(to)), accept(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_collisionFilterGroup == figureGroup && accept(colliderOf(objectOf(*proxy)));
    }

    const Accept& accept;
};

class RefereedWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void advance(float seconds, Referee& referee) {
        referee_ = &referee;
        getSolverInfo().m_timeStep = seconds;
        // Runs exactly one step of this length, where `stepSimulation` would save up time and
        // might run none or several. The detection inside it reads `referee_`, which is why that
        // is set first.
        internalSingleStepSimulation(seconds);
        reportContacts(*getDispatcher(), referee);
    }

private:
    void performDiscreteCollisionDetection() override {
        forgetBallContacts(*getDispatcher());
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        vetContacts(*getDispatcher(), *referee_);
    }

    Referee* referee_ = nullptr; ///< Good during a step.
};

class SolidSimulation final : public Simulation {
public:
    SolidSimulation() {
        // Exact, where the general method gives a rolling ball slightly slanted normals.
        boxSphere_.m_swapped = true;
        // Bullet looks the method up by the ordered pair of shape types, so both orders need an
        // entry; the swapped one knows that the sphere comes second.
        dispatcher_.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox_);
        dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere_);

        // `World::launchDynamic` has already worked gravity into the velocity, so any here would
        // count twice.
        world_.setGravity({0, 0, 0});
        // A step then refreshes the bounding boxes of active objects only. Whatever moves an
        // inactive one has to refresh its box, or box lookups search the old place.
        world_.setForceUpdateAllAabbs(false);
        btContactSolverInfo& solving = world_.getSolverInfo();
        solving.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
        solving.m_restitutionVelocityThreshold = slowestBounce;
        solving.m_splitImpulsePenetrationThreshold = 0; // Undoing an overlap never adds speed.
        solving.m_linearSlop = restingDepth;
        solving.m_erp2 = pushOutShare;
    }

    Pose poseOf(const Object& object) const override { return {object.position(), object.rotation()}; }

    std::unique_ptr<Figure> makeFigure(Collider& collider, Role role, const Pose& pose,
                                       const glm::mat3& stretch) override {
        return std::make_unique<SolidFigure>(world_, makeForm(static_cast<Collider3D&>(collider), role, stretch), role,
                                             pose);
    }

    std::unique_ptr<Assembly> makeAssembly(std::span<const Member> members) override {
        return std::make_unique<SolidAssembly>(world_, members, substeps_);
    }

    // Cutting the step keeps fast bodies out of walls; Bullet's own sweeps would lose their bounce and ignore layers.
    void step(Referee& referee) override {
        // Taking the count resets it, so one fast body does not make later steps dearer. With a
        // step of 0.02 s and a count of 4, the world advances four times by 0.005 s, and contacts
        // are reported each time.
        const int count = std::exchange(substeps_, 1);
        for (int i = 0; i < count; ++i)
            world_.advance(Time::step / static_cast<float>(count), referee);
    }

    std::vector<Collider*> overlapping(const Figure& figure, const Accept& accept) override {
        btRigidBody& own = static_cast<const SolidFigure&>(figure).body();
        btVector3 min, max;
        own.getAabb(min, max);
        Neighbours neighbours;
        broadphase_.aabbTest(min, max, neighbours);

        std::vector<Collider*> found;
        for (btCollisionObject* other : neighbours.figures) {
            // Meeting boxes make a mere candidate, hence the exact test. The figure itself is not
            // left out here, so `accept` has to refuse it.
            OverlapTest test;
            if (accept(colliderOf(*other)))
                world_.contactPairTest(&own, other, test);
            if (test.overlaps)
                found.push_back(&colliderOf(*other));
        }
        return found;
    }

    std::optional<Hit> cast(const Ray& ray, float distance, const Accept& accept) override {
        NearestHit nearest(ray.origin, ray.at(distance), accept);
        world_.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
        if (!nearest.hasHit())
            return std::nullopt;
        // The fraction runs along the whole ray, so 0.25 of a cast over 10 units is 2.5. This is a
        // true length only if the ray's direction has length 1, as `World::cast` ensures.
        return Hit{&colliderOf(*nearest.m_collisionObject), fromBullet(nearest.m_hitPointWorld),
                   direction(fromBullet(nearest.m_hitNormalWorld)), nearest.m_closestHitFraction * distance};
    }

private:
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_, boxSphere_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    // Declared after the Bullet parts that it points to, so that it is built after them and
    // destroyed before them.
    RefereedWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    int substeps_ = 1;
};

} // namespace
} // namespace engine::physics::solid

std::unique_ptr<engine::physics::Simulation> engine::physics::makeSimulation3D() {
    return std::make_unique<solid::SolidSimulation>();
}
