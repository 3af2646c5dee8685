/*
 * Lays out nested rectangles. The placing methods all reduce to `anchor`, which derives position
 * and size from the parent's rectangle; `setSize` then anchors the child areas again, so a resize
 * travels down the tree.
 */
#include "engine/ui/area.h"

#include "engine/graphics/canvas.h"

namespace engine {

void Area::setSize(Vec2 size) {
    // Ends the descent: children depend on the size alone and move along with their parent object.
    if (size == size_)
        return;
    size_ = size;
    for (std::size_t i = 0; i < object().childCount(); ++i)
        if (auto* child = object().child(i).get<Area>())
            child->anchor(child->anchors_, child->offsets());
}

void Area::place(Place place) {
    const Vec2 topLeft{0, 1};
    // With y up, a place at (10, 20) sized 100 by 50 gets offsets from (10, -70) to (110, -20).
    anchor({topLeft, topLeft}, {{place.x, -place.y - place.height}, {place.x + place.width, -place.y}});
}

void Area::stretch(Vec2 margin) {
    anchor({{0, 0}, {1, 1}}, {margin, -margin});
}

void Area::pin(Vec2 point, Vec2 offset, Vec2 size) {
    anchor({point, point}, Rect::around(offset, size));
}

void Area::anchor(Rect anchors, Rect offsets) {
    const Rect parent = parentRect();
    anchors_ = anchors;
    anchorPoints_ = {parent.at(anchors.min), parent.at(anchors.max)};
    setAnchoredPosition(offsets.centre());
    // Offsets may have negative size: stretched with margin 10 in a 200 by 100 parent, the area
    // becomes 180 by 80.
    setSize(anchorPoints_.size() + offsets.size());
}

Rect Area::offsets() const {
    return Rect::around(Vec2(object().localPosition()) - anchorPoints_.centre(), size_ - anchorPoints_.size());
}

void Area::setAnchoredPosition(Vec2 position) {
    object().setLocalPosition({anchorPoints_.centre() + position, object().localPosition().z});
}

Rect Area::parentRect() const {
    const Object* parent = object().parent();
    if (const auto* area = parent ? parent->get<Area>() : nullptr)
        return area->rect();
    const auto* canvas = parent ? parent->get<Canvas>() : nullptr;
    return canvas ? canvas->bounds() : Rect{};
}

Object& createArea(Object& parent, std::string name) {
    Object& object = parent.createChild(std::move(name));
    object.add<Area>().stretch();
    return object;
}

Object& createArea(Object& parent, std::string name, Place place) {
    Object& object = parent.createChild(std::move(name));
    object.add<Area>().place(place);
    return object;
}

} // namespace engine
