#pragma once

#include "engine/physics/collider.h"

#include <map>
#include <optional>
#include <tuple>

namespace engine::physics {

/// Turns each step's list of what touches into enter, stay and exit events.
class Contacts {
public:
    /// Notes a touch in this step: an overlap with a trigger, or an impact as `a` meets it.
    /// Several impacts of one pair count as one, with the impulses added.
    void note(Collider& a, const Body* bodyOfA, Collider& b, const Body* bodyOfB, std::optional<Impact> impact);
    /// Ends the step: exits first, then the rest, each in the order in which the colliders were made.
    /// A collider that is switched off exits; one that is destroyed just goes.
    void report();

private:
    struct Side {
        Handle<Collider> collider;
        Handle<Object> bodyObject;
    };
    struct Touch {
        Side first, second;
        std::optional<Impact> impact; ///< As the first meets it.
    };
    using Touches = std::map<std::tuple<std::uint64_t, std::uint64_t, bool>, Touch>;

    static std::vector<Component*> listenersOf(const Side& side);
    static void announce(const Touch& touch, Stage stage);

    Touches current_, previous_;
};

} // namespace engine::physics
