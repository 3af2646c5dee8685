/*
 * Searches a copy of the display list, taken on construction, for what lies under a screen point,
 * then climbs from that graphic to an object with live controls. The same search, run at sample
 * points, tells which controls can be reached.
 */
#include "engine/ui/hit_test.h"

namespace engine {

const Displayed* HitTest::topmostAt(Vec2 screenPoint) const {
    // Later entries lie over earlier ones, so the search runs from the back.
    for (auto entry = shown_.rbegin(); entry != shown_.rend(); ++entry) {
        const bool solid = entry->graphic->blocksPointer && entry->inherited.solid && entry->inherited.tint.a > 0;
        if (solid && entry->covers(screenPoint))
            return &*entry;
    }
    return nullptr;
}

Object* HitTest::receiverAt(Vec2 screenPoint) const {
    const Displayed* hit = topmostAt(screenPoint);
    // A graphic that is not interactive still hides what is beneath it: the search does not go on
    // to lower entries.
    if (!hit || !hit->inherited.interactive)
        return nullptr;
    Object* object = &hit->graphic->object();
    while (object && controlsOf(*object).empty())
        object = object->parent();
    return object;
}

std::vector<HitTest::Reachable> HitTest::reachableControls() const {
    std::vector<Reachable> reachable;
    for (const Displayed& entry : shown_) {
        auto* control = dynamic_cast<Control*>(entry.graphic);
        if (!control || !control->interactable)
            continue;
        if (const auto point = pointReaching(entry))
            reachable.push_back({control, entry.onScreen(), *point});
    }
    return reachable;
}

std::optional<Vec2> HitTest::pointReaching(const Displayed& control) const {
    const Rect visible = control.onScreen();
    if (visible.empty())
        return std::nullopt;
    // Tries the centre first, then eight points nearer the edges, so a partly covered control can
    // still be found.
    for (const float y : {0.5f, 0.1f, 0.9f})
        for (const float x : {0.5f, 0.1f, 0.9f})
            if (receiverAt(visible.at({x, y})) == &control.graphic->object())
                return visible.at({x, y});
    return std::nullopt;
}

std::vector<Control*> controlsOf(const Object& object) {
    auto controls = object.getAll<Control>();
    std::erase_if(controls, [](const Control* control) { return !control->live(); });
    return controls;
}

} // namespace engine
