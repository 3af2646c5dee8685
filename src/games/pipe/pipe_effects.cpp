/*
 * Small per-frame and label effects for the flight, each of which works on its own.
 */
#include "games/pipe/pipe_effects.h"

#include "engine/scene/object.h"

#include <string>

namespace games::pipe {

namespace {

constexpr float shownPerUnit = 10;

// The cast cuts off the rest instead of rounding: 12.38 shows as 123.
std::string tenths(float value) {
    return std::to_string(static_cast<int>(value * shownPerUnit));
}

} // namespace

void HUD::SetValues(float distanceTraveled, float velocity) {
    if (distanceLabel)
        distanceLabel->text = tenths(distanceTraveled);
    if (velocityLabel)
        velocityLabel->text = tenths(velocity);
}

// Stops at 0 instead of wrapping round below it. From 200 at 12 a frame, 16 updates leave 8, and
// the next one sets 0.
void WhiteFlash::onUpdate() {
    if (blinkSpeed < static_cast<float>(currentPrecent))
        currentPrecent = static_cast<std::uint8_t>(currentPrecent - static_cast<int>(blinkSpeed));
    else
        currentPrecent = 0;
    if (auto* image = object().get<engine::Image>())
        image->color = engine::colors::white.withAlpha(static_cast<float>(currentPrecent) / 255.0f);
}

void RotateEffect::onUpdate() {
    object().rotate({0, rotateSpeed, 0});
}

} // namespace games::pipe
