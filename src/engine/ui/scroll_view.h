#pragma once

#include "engine/ui/scrollbar.h"

namespace engine {

/// A window on a larger child, which a swipe sends gliding. It runs on real time, so it works while paused.
class ScrollView : public Control {
public:
    Handle<Area> content;
    Handle<Scrollbar> scrollbar; ///< Optional; shown only while there is something to scroll.
    bool vertical = true;
    bool inertia = true;

    ScrollView() { dimsWhenPressed = dimsWhenDisabled = false; }

    /// Points scrolled from the top or the left, and the most that can be.
    float offset() const { return offset_; }
    float range() const;
    /// Goes there at once and stops gliding. Beyond the range means the end, whatever is added in this frame.
    void scrollTo(float offset);
    /// From 0 at the left or the bottom to 1, as on a scrollbar.
    float position() const;
    void setPosition(float position);
    bool dragging() const { return dragging_; }

    void onCreate() override;
    void onLateUpdate() override;
    void onLayout() override;
    void handDown(Inherited& inherited, const Affine& toScreen) const override;
    void onPointerDown(const Pointer&) override { speed_ = 0; }
    bool takesDrag(Vec2 movement) const override;
    void onDragBegin() override;
    void onDrag(const Pointer& pointer) override;
    void onDragEnd() override { dragging_ = false; }
    bool onWheel(Vec2 distance) override;
    bool takesFocus() const override { return range() > 0; }
    void onKey(Key key, bool controlHeld) override;

private:
    float offset_ = 0;
    float speed_ = 0; ///< Points a second.
    float draggedThisFrame_ = 0;
    bool dragging_ = false;
    Subscription scrollbarMoved_;
};

} // namespace engine
