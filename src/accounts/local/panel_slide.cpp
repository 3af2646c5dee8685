#include "accounts/local/panel_slide.h"

#include "engine/math/scalar.h"

namespace accounts {
namespace {

constexpr float offScreenX = -1000;
constexpr float middleX = 0;
constexpr float speed = 3;          ///< The share of the remaining way, per second.
constexpr float closeEnough = 0.5f; ///< Points.

void put(engine::Object& panel, float x) {
    panel.setLocalPosition({x, panel.localPosition().y, 0});
}

/// Returns whether it has arrived.
bool approach(engine::Object& panel, float goal, float seconds) {
    const float x = engine::blend(panel.localPosition().x, goal, speed * seconds);
    const bool arrived = std::abs(x - goal) < closeEnough;
    put(panel, arrived ? goal : x);
    return arrived;
}

} // namespace

void PanelSlide::begin(engine::Handle<engine::Object> leaving, engine::Handle<engine::Object> arriving) {
    // Left to itself, a panel that was still on its way out would stay at the edge of the screen.
    if (leaving_ && leaving_ != arriving)
        put(*leaving_, parkedX);
    leaving_ = leaving;
    arriving_ = arriving;
}

void PanelSlide::advance(float seconds) {
    if (leaving_ && approach(*leaving_, offScreenX, seconds)) {
        put(*leaving_, parkedX);
        leaving_ = {};
    }
    if (arriving_ && approach(*arriving_, middleX, seconds))
        arriving_ = {};
}

} // namespace accounts
