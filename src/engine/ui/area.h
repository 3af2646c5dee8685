#pragma once

#include "engine/math/rect.h"
#include "engine/scene/object.h"

namespace engine {

/// A rectangle measured from its parent's top left corner, as on a drawing of the screen.
struct Place {
    float x = 0, y = 0, width = 0, height = 0;
};

/// Gives an object on a canvas a rectangle, centred on the object's position. Its anchors are shares of the parent's
/// rectangle, (0, 0) being the bottom left; when the parent is resized, it keeps its distances from them.
/// Writing the object's position simply moves it.
class Area : public Component {
public:
    /// In a `Stack`: its share of the room left over along the row or column. 0 keeps its own size.
    float grow = 0;

    Vec2 size() const { return size_; }
    Rect rect() const { return Rect::around({}, size_); }
    void setSize(Vec2 size);

    /// Anchors it to the parent's top left corner.
    void place(Place place);
    /// Makes it follow the parent, `margin` inside the sides and inside the top and bottom.
    void stretch(Vec2 margin = {});
    /// Holds its centre at `offset` from one point of the parent.
    void pin(Vec2 point, Vec2 offset, Vec2 size);
    /// The general form: its corners lie at `offsets` from the two anchors.
    void anchor(Rect anchors, Rect offsets);

    Rect anchors() const { return anchors_; }
    Rect offsets() const;
    /// Its centre, measured from the middle of its anchors.
    Vec2 anchoredPosition() const { return offsets().centre(); }
    void setAnchoredPosition(Vec2 position);

private:
    Rect parentRect() const;

    Rect anchors_{Vec2(0.5f), Vec2(0.5f)};
    Rect anchorPoints_; ///< The anchors in the parent's units, as last applied.
    Vec2 size_;
};

/// A new child with an `Area`; without a place it covers its parent.
Object& createArea(Object& parent, std::string name);
Object& createArea(Object& parent, std::string name, Place place);

} // namespace engine
