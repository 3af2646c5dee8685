#include "games/tower/tower_hud.h"

#include "engine/services/clock.h"
#include "games/tower/tower_game_manager.h"

#include <fmt/format.h>

namespace games {

std::string towerClock(double seconds) {
    constexpr int perMinute = 60, perHour = 3600;
    const int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
    return fmt::format("{:02}:{:02}", whole % perHour / perMinute, whole % perMinute);
}

void Points::onStart() {
    instance = *this;
    points = 0;
}

void Points::onUpdate() {
    if (label)
        label->text = std::to_string(points);
}

void Points::AddPoint() {
    ++points;
    TowerGameManager::speed += speedUpPerPoint;
}

void TowerTimer::onStart() {
    instance = *this;
    timer = 0;
    timeStart = engine::clock().now();
}

void TowerTimer::onStep() {
    timer = engine::clock().now().secondsSince(timeStart);
    if (label)
        label->text = towerClock(timer);
}

} // namespace games
