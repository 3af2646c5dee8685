#pragma once

#include "engine/graphics/display_list.h"
#include "engine/ui/control.h"

#include <optional>

namespace engine {

/// Answers what the pointer would meet on the screen as it stands. Good until the end of the frame.
class HitTest {
public:
    HitTest() : shown_(displayList()) {}

    /// The topmost graphic at the point that blocks the pointer, or null.
    const Displayed* topmostAt(Vec2 screenPoint) const;
    /// The object whose controls get the events of that point, or null.
    Object* receiverAt(Vec2 screenPoint) const;

    struct Reachable {
        Control* control;
        Rect onScreen;
        Vec2 point; ///< Where a touch gets to it.
    };
    /// The controls that are visible, interactable and not covered, in drawing order.
    std::vector<Reachable> reachableControls() const;

private:
    std::optional<Vec2> pointReaching(const Displayed& control) const;

    std::vector<Displayed> shown_;
};

/// The live controls on an object.
std::vector<Control*> controlsOf(const Object& object);

} // namespace engine
