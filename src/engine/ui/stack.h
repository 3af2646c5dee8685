#pragma once

#include "engine/services/text_style.h"
#include "engine/ui/area.h"

#include <optional>

namespace engine {

/// Lines up its object's active children that have an `Area`. Along the line a child keeps its size, or takes its
/// `Area::grow` share of the room left; a child of size 0 grows with a share of 1.
class Stack : public Component {
public:
    enum class Direction { Row, Column };

    Direction direction = Direction::Column;
    float gap = 0;
    Vec2 padding;                ///< At the sides, and at the top and bottom.
    Align along = Align::Start;  ///< Where the children go when there is room left.
    std::optional<Align> across; ///< Without it they are stretched across the line.
    /// Above 1 it is a grid: each line holds that many children side by side, and is as deep as the first of them.
    int abreast = 1;
    /// Makes its own area as long as its children need, as the content of a scroll view must be.
    bool fitContent = false;

    void onLayout() override;

private:
    int mainAxis() const { return direction == Direction::Row ? 0 : 1; }
    float laneWidth(const Area& own) const;
    std::vector<Area*> measureChildren(float lane) const;
    void put(Area& child, float start, float length, float laneStart, float lane) const;
};

} // namespace engine
