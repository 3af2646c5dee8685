/*
 * Gathers the touches of one step in `current_`, then compares them with `previous_` to decide
 * which pairs entered, stayed or left. Calls to `note` must come before the `report` that ends
 * their step. Events go to the components on each collider's object and on its body's object.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/body.h"
#include "engine/scene/engine.h"

namespace engine::physics {
namespace {

std::optional<Impact> reversed(std::optional<Impact> impact) {
    if (impact) {
        impact->normal = -impact->normal;
        impact->relativeVelocity = -impact->relativeVelocity;
    }
    return impact;
}

} // namespace

void Contacts::note(Collider& a, const Body* bodyOfA, Collider& b, const Body* bodyOfB, std::optional<Impact> impact) {
    // Lower serial first gives a pair one key whichever way round it arrives. The impact is turned
    // round too, as it is told from the first collider's view.
    if (a.serial_ > b.serial_)
        return note(b, bodyOfB, a, bodyOfA, reversed(impact));
    const auto objectOf = [](const Body* body) { return body ? &body->object() : nullptr; };
    // The key also holds whether there is an impact, so a trigger overlap and a collision of the
    // same pair are followed separately.
    const auto [place, isNew] = current_.try_emplace({a.serial_, b.serial_, impact.has_value()},
                                                     Touch{{a, objectOf(bodyOfA)}, {b, objectOf(bodyOfB)}, impact});
    if (isNew || !impact)
        return;
    Impact& known = *place->second.impact;
    const float total = known.impulse + impact->impulse;
    // The new figures replace the known ones only if their impulse exceeds the sum so far.
    // Impulses 2 and then 3 keep the second's point and normal, with a total of 5.
    if (impact->impulse > known.impulse)
        known = *impact;
    known.impulse = total;
}

void Contacts::report() {
    // Both maps are emptied before any hook runs, so a touch noted from inside a hook counts for
    // the next step.
    const Touches before = std::exchange(previous_, {});
    const Touches now = std::exchange(current_, {});
    for (const auto& [key, touch] : before)
        if (!now.contains(key) && touch.first.collider && touch.second.collider)
            announce(touch, Stage::Exit);

    for (const auto& [key, touch] : now) {
        // An earlier event of this step may have switched one of them off.
        const bool live = touch.first.collider->live() && touch.second.collider->live();
        const bool known = before.contains(key);
        // A known touch that is no longer live stays on record without an event, so that its exit
        // can follow. One that never entered is dropped, and so gets no exit.
        if (live || known)
            previous_.emplace_hint(previous_.end(), key, touch);
        if (live)
            announce(touch, known ? Stage::Stay : Stage::Enter);
    }
}

std::vector<Component*> Contacts::listenersOf(const Side& side) {
    std::vector<Component*> listeners;
    const auto gather = [&](const Object& object) {
        for (std::size_t i = 0; object.active() && i < object.componentCount(); ++i)
            if (object.component(i).created())
                listeners.push_back(&object.component(i));
    };
    const Object& own = side.collider->object();
    gather(own);
    // Without this check, components would hear twice when the body sits on the collider's own
    // object.
    if (side.bodyObject && side.bodyObject.get() != &own)
        gather(*side.bodyObject);
    return listeners;
}

void Contacts::announce(const Touch& touch, Stage stage) {
    const auto tellAll = [stage](const auto& listeners, Collider& other, const std::optional<Impact>& impact) {
        for (Component* listener : listeners)
            Engine::current().lifecycle.guarded(listener,
                                                [&] { other.tell(*listener, stage, impact ? &*impact : nullptr); });
    };
    // Both sides hear of it, whatever the first one does.
    const auto first = listenersOf(touch.first);
    // Gathered before the first side is told, since its hooks may change the objects.
    const auto second = listenersOf(touch.second);
    tellAll(first, *touch.second.collider, touch.impact);
    tellAll(second, *touch.first.collider, reversed(touch.impact));
}

} // namespace engine::physics
