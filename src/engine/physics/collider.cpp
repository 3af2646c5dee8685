/*
 * Keeps ignoring mutual by writing each pair into both colliders' lists, and adds a collider to
 * its world when enabled and removes it when disabled.
 */
#include "engine/physics/collider.h"

#include "engine/physics/world.h"

#include <algorithm>

namespace engine {

void Collider::ignore(Collider& other, bool ignored) {
    const auto note = [ignored](Collider& self, Collider& partner) {
        // Removing the old entry first stops repeated calls from listing a partner twice, and also
        // drops empty handles.
        std::erase_if(self.ignored_, [&](const auto& known) { return !known || known.get() == &partner; });
        if (ignored)
            self.ignored_.emplace_back(partner);
    };
    note(*this, other);
    note(other, *this);
}

bool Collider::ignores(const Collider& other) const {
    return std::ranges::any_of(ignored_, [&](const auto& known) { return known.get() == &other; });
}

void Collider::onEnable() {
    world().add(*this);
}

void Collider::onDisable() {
    world().remove(*this);
}

} // namespace engine
