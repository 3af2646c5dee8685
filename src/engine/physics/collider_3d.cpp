/*
 * Gives a 3D collider its world bounds, its body and its event hooks. Shapes with a radius get
 * their bounds from a spine and that radius, and the rest from their corners. The remembered shape
 * and offset serve only to detect changes.
 */
#include "engine/physics/collider_3d.h"

#include "engine/physics/geometry.h"
#include "engine/physics/physics_3d.h"

namespace engine {

Body3D* Collider3D::body() const {
    return nearestBody<Body3D>();
}

Collider3D::Bounds Collider3D::bounds() const {
    const Vec3 scale = object().worldScale();
    if (const auto round = physics::roundedOf(shape, scale)) {
        Vec3 spine;
        spine[round->axis] = round->halfSpine;
        // Adding the radius after turning the spine gives a tight box. With a half spine of 1
        // along y, a radius of 0.5 and a quarter turn about z, the reach is (1.5, 0.5, 0.5).
        const Vec3 reach = glm::abs(object().rotation() * spine) + round->radius;
        return {object().toWorld(offset) - reach, object().toWorld(offset) + reach};
    }

    // The corners lack the object's position, which is added on return. Without corners the box
    // shrinks to that position.
    const std::vector<Vec3> corners = physics::cornersOf(*this, glm::mat3(object().worldMatrix()));
    const Vec3 first = corners.empty() ? Vec3{} : corners.front();
    Bounds around{first, first};
    for (const Vec3& corner : corners)
        around = {glm::min(around.min, corner), glm::max(around.max, corner)};
    return {object().position() + around.min, object().position() + around.max};
}

physics::World& Collider3D::world() const {
    return physics3D().world();
}

Body* Collider3D::owner() const {
    return body();
}

bool Collider3D::takeReshaped() {
    return takeChange(shape, offset, knownShape_, knownOffset_);
}

void Collider3D::tell(Component& listener, physics::Stage stage, const physics::Impact* impact) {
    // Indexed by the value of `Stage`, so both lists must keep its order.
    constexpr std::array triggerHooks{&Component::onTriggerEnter3D, &Component::onTriggerStay3D,
                                      &Component::onTriggerExit3D};
    constexpr std::array collisionHooks{&Component::onCollisionEnter3D, &Component::onCollisionStay3D,
                                        &Component::onCollisionExit3D};
    const auto hook = static_cast<std::size_t>(stage);
    if (impact)
        (listener.*
         collisionHooks[hook])({*this, impact->point, impact->normal, impact->relativeVelocity, impact->impulse});
    else
        (listener.*triggerHooks[hook])(*this);
}

} // namespace engine
