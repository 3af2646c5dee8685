/*
 * Finds which colliders overlap a trigger after each step and notes them as contacts. Overlaps
 * between two unchanged colliders are carried over from the step before, and the rest are looked
 * up from whichever list is shorter, the changed colliders or the sensors. Pairs marked silent are
 * remembered but not noted.
 */
#include "engine/physics/world.h"

#include <algorithm>

namespace engine::physics {

// The libraries report no overlaps between things that they do not move themselves, so triggers are looked up here.
void World::findOverlaps() {
    std::vector<ColliderEntry*> changed, sensors;
    for (auto& [serial, entry] : colliders_) {
        if (entry.changed)
            changed.push_back(&entry);
        if (entry.role == Role::Sensor)
            sensors.push_back(&entry);
    }

    // A collider that was removed counts as changed, which drops its pairs before `noteOverlaps`
    // looks both sides up.
    const auto isUnchanged = [this](std::uint64_t serial) {
        const auto found = colliders_.find(serial);
        return found != colliders_.end() && !found->second.changed;
    };
    const Overlaps before = std::exchange(overlaps_, {});
    for (const auto& overlap : before)
        if (isUnchanged(overlap.first.first) && isUnchanged(overlap.first.second))
            overlaps_.insert(overlaps_.end(), overlap);

    // Every other pair holds both a changed collider and a sensor, so the shorter list finds them all.
    for (const ColliderEntry* entry : changed.size() < sensors.size() ? changed : sensors)
        addOverlapsOf(*entry, before);
    // Cleared only now, since `addOverlapsOf` reads `isNew` of both sides.
    for (ColliderEntry* entry : changed)
        entry->changed = entry->isNew = false;
}

void World::addOverlapsOf(const ColliderEntry& entry, const Overlaps& before) {
    const Collider& collider = *entry.collider;
    const auto matters = [&](const Collider& other) {
        if ((!collider.isTrigger && !other.isTrigger) || &collider.object() == &other.object())
            return false;
        return !entry.body || entry.body != colliders_.at(other.serial_).body;
    };
    for (const Collider* found : simulation().overlapping(*entry.figure, matters)) {
        constexpr float tolerance = 1e-3f;
        const ColliderEntry& other = colliders_.at(found->serial_);
        // The lower serial comes first, so a pair found from both ends has one entry.
        const Overlaps::key_type pair = std::minmax(collider.serial_, found->serial_);
        const float distance = glm::distance(entry.pose.position, other.pose.position);

        std::optional<float> silentAt;
        if (const auto known = before.find(pair); known != before.end())
            silentAt = known->second;
        else if (entry.isNew || other.isNew)
            silentAt = distance;
        // A pair placed 2 apart stays silent at 2 while neither has a body. Moved to 2.5 apart it
        // speaks, and the empty value then stored keeps it from falling silent again if it goes
        // back to 2 while still overlapping.
        const bool silent = silentAt && !entry.body && !other.body && std::abs(*silentAt - distance) < tolerance;
        overlaps_[pair] = silent ? silentAt : std::nullopt;
    }
}

void World::noteOverlaps() {
    for (const auto& [pair, silentAt] : overlaps_) {
        if (silentAt)
            continue;
        const ColliderEntry& a = colliders_.at(pair.first);
        const ColliderEntry& b = colliders_.at(pair.second);
        // Layers and ignored pairs are checked at each step, so a change of rules also reaches
        // overlaps that were carried over.
        if (mayTouch(*a.collider, *b.collider))
            contacts_.note(*a.collider, a.body, *b.collider, b.body, std::nullopt);
    }
}

} // namespace engine::physics
