#include "engine/physics/solid/parts.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <map>

namespace engine::physics::solid {
namespace {

/// Surfaces that are this near to level count as one.
constexpr float flush = 0.003f;
/// A gap up to this is still a touch, so that resting things do not flicker.
constexpr float touchingGap = 0.005f;

std::span<btPersistentManifold*> manifoldsOf(btDispatcher& dispatcher) {
    return {dispatcher.getInternalManifoldPointer(), static_cast<std::size_t>(dispatcher.getNumManifolds())};
}

std::pair<Collider3D&, Collider3D&> collidersOf(const btPersistentManifold& manifold, const btManifoldPoint& point) {
    return {colliderOf(*manifold.getBody0(), point.m_index0), colliderOf(*manifold.getBody1(), point.m_index1)};
}

bool isBall(const btCollisionObject& object) {
    return !object.isStaticOrKinematicObject() && object.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

/// Where a ball meets scenery.
struct Support {
    btManifoldPoint* point;
    btVector3 place, normal;
};

/// A point that lies no higher than the surface on which the ball rests more deeply is the edge of the next tile or
/// triangle. Its slanted normal would kick the ball up.
void findSeams(std::vector<Support>& supports, std::vector<const btManifoldPoint*>& seams) {
    std::ranges::stable_sort(supports, {}, [](const Support& support) { return support.point->getDistance(); });
    for (auto support = supports.begin(); support != supports.end(); ++support) {
        const auto hides = [&](const Support& deeper) {
            return (support->place - deeper.place).dot(deeper.normal) < flush;
        };
        if (std::any_of(supports.begin(), support, hides))
            seams.push_back(support->point);
    }
}

template <class Predicate>
void dropPoints(btPersistentManifold& manifold, Predicate isUnwanted) {
    for (int i = manifold.getNumContacts() - 1; i >= 0; --i)
        if (isUnwanted(manifold.getContactPoint(i)))
            manifold.removeContactPoint(i);
}

void dropSeams(btDispatcher& dispatcher) {
    std::map<int, std::vector<Support>> byBall;
    for (btPersistentManifold* manifold : manifoldsOf(dispatcher)) {
        const btCollisionObject& a = *manifold->getBody0();
        const btCollisionObject& b = *manifold->getBody1();
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            btManifoldPoint& point = manifold->getContactPoint(i);
            if (isBall(a) && b.isStaticOrKinematicObject())
                byBall[a.getWorldArrayIndex()].push_back({&point, point.m_positionWorldOnB, point.m_normalWorldOnB});
            else if (isBall(b) && a.isStaticOrKinematicObject())
                byBall[b.getWorldArrayIndex()].push_back({&point, point.m_positionWorldOnA, -point.m_normalWorldOnB});
        }
    }
    std::vector<const btManifoldPoint*> seams;
    for (auto& [ball, supports] : byBall)
        findSeams(supports, seams);
    for (btPersistentManifold* manifold : manifoldsOf(dispatcher))
        dropPoints(*manifold, [&](const btManifoldPoint& point) { return std::ranges::count(seams, &point) > 0; });
}

} // namespace

void forgetBallContacts(btDispatcher& dispatcher) {
    // Points nearer to each other than a manifold's threshold merge, and a triangle's edge would replace a face.
    constexpr float finestDetail = 0.0005f;
    for (btPersistentManifold* manifold : manifoldsOf(dispatcher)) {
        const btCollisionObject& a = *manifold->getBody0();
        const btCollisionObject& b = *manifold->getBody1();
        if (!isBall(a) && !isBall(b))
            continue;
        manifold->clearManifold();
        if (a.getCollisionShape()->isConcave() || b.getCollisionShape()->isConcave())
            manifold->setContactBreakingThreshold(finestDetail);
    }
}

void vetContacts(btDispatcher& dispatcher, const Referee& referee) {
    for (btPersistentManifold* manifold : manifoldsOf(dispatcher)) {
        dropPoints(*manifold, [&](btManifoldPoint& point) {
            const auto [a, b] = collidersOf(*manifold, point);
            point.m_combinedFriction = frictionOf(a, b);
            point.m_combinedRestitution = bouncinessOf(a, b);
            // Bullet brakes for a point that is still apart, which would eat the bounce.
            const bool tooEarly = point.m_combinedRestitution > 0 && point.getDistance() > touchingGap;
            return tooEarly || !referee.mayTouch(a, b);
        });
    }
    dropSeams(dispatcher);
}

void reportContacts(btDispatcher& dispatcher, Referee& referee) {
    for (const btPersistentManifold* manifold : manifoldsOf(dispatcher)) {
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold->getContactPoint(i);
            if (point.getDistance() > touchingGap && point.getAppliedImpulse() <= 0)
                continue;
            const auto [a, b] = collidersOf(*manifold, point);
            referee.touched(a, b, fromBullet(point.m_positionWorldOnB), fromBullet(point.m_normalWorldOnB),
                            point.getAppliedImpulse());
        }
    }
}

} // namespace engine::physics::solid
