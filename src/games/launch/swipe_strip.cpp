/*
 * Moves a strip with the finger and eases it to a whole tile after release. Drag events only
 * collect movement, and onUpdate applies it.
 */
#include "games/launch/swipe_strip.h"

#include "engine/services/time.h"

namespace games {
namespace {

constexpr float settleRate = 9; ///< Per second.
constexpr float speedResponse = 0.35f;
constexpr float glideSeconds = 0.2f;
constexpr float longestGlide = 3; ///< Tiles.

} // namespace

void SwipeStrip::onUpdate() {
    const float seconds = engine::time().realDelta();
    // Taken and cleared together, so each movement counts once.
    const float moved = std::exchange(dragged_, 0);
    offset_ += moved;
    if (!dragging_) {
        const float eased = engine::blend(offset_, resting_, settleRate * seconds);
        // Easing alone would only creep closer, so the last half point is jumped.
        offset_ = std::abs(resting_ - eased) < 0.5f ? resting_ : eased;
    } else if (seconds > 0) {
        speed_ = engine::blend(speed_, moved / seconds, speedResponse);
    }
    strip->setAnchoredPosition({offset_, strip->anchoredPosition().y});
}

void SwipeStrip::onDragBegin() {
    dragging_ = true;
    speed_ = 0;
}

void SwipeStrip::onDragEnd() {
    dragging_ = false;
    const float glide = std::clamp(speed_ * glideSeconds / tileWidth, -longestGlide, longestGlide);
    // Includes movement not yet applied. With 200-point tiles, offset 130 and glide 1.5, 0.65 +
    // 1.5 rounds to 2, so it rests at 400.
    resting_ = std::round((offset_ + dragged_) / tileWidth + glide) * tileWidth;
}

bool SwipeStrip::onWheel(engine::Vec2 distance) {
    if (const float along = distance.x + distance.y; along != 0)
        advance(along < 0 ? 1 : -1);
    return true;
}

} // namespace games
