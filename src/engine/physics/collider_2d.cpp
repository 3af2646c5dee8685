/*
 * Answers where a 2D collider is and to whom it belongs, and passes contact events on to
 * components. Bounds are worked out afresh from the current shape and transform, while
 * `takeReshaped` compares against the remembered copy.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/geometry.h"
#include "engine/physics/physics_2d.h"

namespace engine {

Body2D* Collider2D::body() const {
    return nearestBody<Body2D>();
}

Rect Collider2D::bounds() const {
    // The 3x3 part leaves out the translation, so corners come out relative to the object, and
    // `origin` is added at the end.
    const glm::mat3 stretch(object().worldMatrix());
    const Vec2 origin = object().position();
    if (const auto* circle = std::get_if<shapes::Circle>(&shape))
        return Rect::around(object().toWorld({offset, 0}), Vec2(2 * physics::radiusOf(*circle, stretch)));

    const std::vector<Vec2> corners = physics::cornersOf(*this, stretch);
    // Starting from a real corner keeps zero from widening the rectangle.
    const Vec2 first = corners.empty() ? Vec2{} : corners.front();
    Rect around{first, first};
    for (const Vec2& corner : corners)
        around = {glm::min(around.min, corner), glm::max(around.max, corner)};
    return {origin + around.min, origin + around.max};
}

physics::World& Collider2D::world() const {
    return physics2D().world();
}

Body* Collider2D::owner() const {
    return body();
}

bool Collider2D::takeReshaped() {
    return takeChange(shape, offset, knownShape_, knownOffset_);
}

void Collider2D::tell(Component& listener, physics::Stage stage, const physics::Impact* impact) {
    // The order must match `Stage`, whose value is the index: `Exit` is 2, the third hook.
    constexpr std::array triggerHooks{&Component::onTriggerEnter, &Component::onTriggerStay, &Component::onTriggerExit};
    constexpr std::array collisionHooks{&Component::onCollisionEnter, &Component::onCollisionStay,
                                        &Component::onCollisionExit};
    const auto hook = static_cast<std::size_t>(stage);
    if (impact)
        (listener.*
         collisionHooks[hook])({*this, impact->point, impact->normal, impact->relativeVelocity, impact->impulse});
    else
        (listener.*triggerHooks[hook])(*this);
}

} // namespace engine
