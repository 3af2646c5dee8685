/*
 * Turns drags, wheel turns, keys and a linked scrollbar into one offset, and places the content by
 * it. Input changes the offset without limiting it; onLayout then brings it into range, moves the
 * content and updates the scrollbar. onLateUpdate measures the speed of a drag and lets the offset
 * glide on after it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/services/time.h"
#include "engine/ui/stack.h"

namespace engine {
namespace {

constexpr float speedKeptAfterASecond = 0.05f;
constexpr float restingSpeed = 10;
/// How much of the last frame's movement goes into the speed at which a swipe is let go.
constexpr float speedResponse = 0.35f;

} // namespace

float ScrollView::range() const {
    return content ? std::max(0.0f, content->size()[vertical] - bounds().size()[vertical]) : 0;
}

void ScrollView::scrollTo(float offset) {
    offset_ = offset;
    speed_ = 0;
}

float ScrollView::position() const {
    const float share = shareOf(0, range(), offset_);
    return vertical ? 1 - share : share;
}

void ScrollView::setPosition(float position) {
    scrollTo((vertical ? 1 - position : position) * range());
}

void ScrollView::onCreate() {
    if (scrollbar)
        scrollbarMoved_ = scrollbar->changed.listen([this](float value) { setPosition(value); });
}

void ScrollView::onLateUpdate() {
    const float seconds = time().realDelta();
    if (dragging_ && seconds > 0) {
        // Several drags may fall in one frame, so their sum is taken and cleared here. A finger
        // held still adds 0, which takes 35 % off the speed each frame, so a pause before letting
        // go weakens the glide.
        speed_ = blend(speed_, std::exchange(draggedThisFrame_, 0) / seconds, speedResponse);
    } else if (inertia && std::abs(speed_) > restingSpeed) {
        offset_ += speed_ * seconds;
        // The power of the frame time makes the slowdown independent of the frame rate: 1000
        // points a second become 50 after one second.
        speed_ *= std::pow(speedKeptAfterASecond, seconds);
    }
}

void ScrollView::onLayout() {
    if (!content)
        return;
    // range() depends on the content's size, so a stack that sizes itself must do so before the
    // offset is checked.
    if (auto* stack = content->object().get<Stack>(); stack && stack->fitContent)
        stack->onLayout();
    if (offset_ < 0 || offset_ > range())
        scrollTo(std::clamp(offset_, 0.0f, range()));

    const Vec2 window = bounds().size(), whole = content->size();
    content->place(vertical ? Place{0, -offset_, window.x, whole.y} : Place{-offset_, 0, whole.x, window.y});
    if (scrollbar) {
        scrollbar->object().setActive(range() > 0);
        scrollbar->handleShare = window[vertical] / (window[vertical] + range());
        // Silent, because emitting the change would come back through setPosition and clear the
        // speed of a glide.
        scrollbar->setValueSilently(position());
    }
}

void ScrollView::handDown(Inherited& inherited, const Affine& toScreen) const {
    inherited.clip = inherited.clip.intersection(toScreen(bounds()));
    inherited.clipped = true;
}

bool ScrollView::takesDrag(Vec2 movement) const {
    return range() > 0 && (std::abs(movement.y) > std::abs(movement.x)) == vertical;
}

void ScrollView::onDragBegin() {
    dragging_ = true;
    speed_ = draggedThisFrame_ = 0;
}

void ScrollView::onDrag(const Pointer& pointer) {
    const float distance = vertical ? pointer.movement.y : -pointer.movement.x;
    offset_ += distance;
    draggedThisFrame_ += distance;
}

bool ScrollView::onWheel(Vec2 distance) {
    scrollTo(offset_ - (vertical ? distance.y : distance.x + distance.y));
    return range() > 0;
}

void ScrollView::onKey(Key key, bool) {
    const float step = bounds().size()[vertical] / 3;
    if (key == (vertical ? Key::Up : Key::Left))
        scrollTo(offset_ - step);
    else if (key == (vertical ? Key::Down : Key::Right))
        scrollTo(offset_ + step);
}

} // namespace engine
