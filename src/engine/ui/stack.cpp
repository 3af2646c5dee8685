/*
 * Lays out children in a line, or in lines of several, in two passes. measureChildren first
 * settles the size of each active child, letting text and nested stacks size themselves; onLayout
 * then adds up the lengths, shares out the room left and places the children through put. In a
 * grid the first child of a line decides the length of that line.
 */
#include "engine/ui/stack.h"

#include "engine/ui/text.h"

namespace engine {
namespace {

float offsetFor(Align align, float spare) {
    return align == Align::Start ? 0 : align == Align::Centre ? spare / 2 : spare;
}

/// Lets a child that sizes itself do so now, since its own layout step comes after its parent's.
void fitToContent(Object& child) {
    if (auto* text = child.get<Text>())
        text->onLayout();
    else if (auto* stack = child.get<Stack>(); stack && stack->fitContent)
        stack->onLayout();
}

bool sizesItself(const Object& child) {
    const auto* text = child.get<Text>();
    const auto* stack = child.get<Stack>();
    return (text && text->fit != Text::Fit::Shrink) || (stack && stack->fitContent);
}

} // namespace

// An area 320 across with a padding of 10, a gap of 20 and two abreast has lanes of (320 - 20 -
// 20) / 2 = 140.
float Stack::laneWidth(const Area& own) const {
    const int cross = 1 - mainAxis();
    return (own.size()[cross] - 2 * padding[cross] - gap * static_cast<float>(abreast - 1)) /
           static_cast<float>(abreast);
}

std::vector<Area*> Stack::measureChildren(float lane) const {
    std::vector<Area*> children;
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        Object& child = object().child(i);
        auto* area = child.activeSelf() ? child.get<Area>() : nullptr;
        if (!area)
            continue;
        Vec2 size = area->size();
        if (!across)
            size[1 - mainAxis()] = lane;
        // The size across must be set before the child fits itself, since the height of wrapped
        // text depends on its width.
        area->setSize(size);
        fitToContent(child);
        // The share stays on the area, so the child goes on growing once it has a size. Children
        // that size themselves are left out, as an empty text may be 0 long for now.
        if (area->size()[mainAxis()] == 0 && area->grow == 0 && !sizesItself(child))
            area->grow = 1;
        children.push_back(area);
    }
    return children;
}

void Stack::onLayout() {
    auto& own = object().require<Area>();
    const int main = mainAxis();
    const float lane = laneWidth(own);
    const auto children = measureChildren(lane);

    float needed = 2 * padding[main], shares = 0;
    for (std::size_t first = 0; first < children.size(); first += abreast) {
        const Area& leader = *children[first];
        needed += (first > 0 ? gap : 0) + (leader.grow > 0 ? 0 : leader.size()[main]);
        shares += leader.grow;
    }
    if (fitContent) {
        Vec2 size = own.size();
        size[main] = needed;
        own.setSize(size);
    }

    const float spare = own.size()[main] - needed;
    float start = padding[main] + (shares > 0 ? 0 : offsetFor(along, spare));
    for (std::size_t first = 0; first < children.size(); first += abreast) {
        const Area& leader = *children[first];
        // With 220 to spare, shares of 1 and 3 give lengths of 55 and 165. With fitContent nothing
        // is spare, so growing children get 0.
        const float length = leader.grow > 0 ? std::max(0.0f, spare) * leader.grow / shares : leader.size()[main];
        for (std::size_t i = first; i < std::min(children.size(), first + abreast); ++i)
            put(*children[i], start, length, padding[1 - main] + static_cast<float>(i - first) * (lane + gap), lane);
        start += length + gap;
    }
}

void Stack::put(Area& child, float start, float length, float laneStart, float lane) const {
    const float breadth = child.size()[1 - mainAxis()];
    const float side = laneStart + offsetFor(across.value_or(Align::Start), lane - breadth);
    child.place(direction == Direction::Row ? Place{start, side, length, breadth}
                                            : Place{side, start, breadth, length});
}

} // namespace engine
