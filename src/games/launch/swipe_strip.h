#pragma once

#include "engine/ui/control.h"

namespace games {

/// Lets a swipe move a strip sideways without end, and brings it to rest on a whole number of tiles.
class SwipeStrip : public engine::Control {
public:
    engine::Handle<engine::Area> strip;
    float tileWidth = 1; ///< Points.

    SwipeStrip() { dimsWhenPressed = false; }

    /// Brings the tiles on the right into view; a negative count, those on the left.
    void advance(int tiles) { resting_ -= static_cast<float>(tiles) * tileWidth; }

    void onUpdate() override;
    bool takesDrag(engine::Vec2 movement) const override { return std::abs(movement.x) > std::abs(movement.y); }
    void onDragBegin() override;
    void onDrag(const engine::Pointer& pointer) override { dragged_ += pointer.movement.x; }
    void onDragEnd() override;
    bool onWheel(engine::Vec2 distance) override;
    bool takesFocus() const override { return false; }

private:
    float offset_ = 0;
    float resting_ = 0;
    float dragged_ = 0; ///< Since the last update.
    float speed_ = 0;   ///< Points a second.
    bool dragging_ = false;
};

} // namespace games
