/*
 * Keeps the score and the time played in statics, which outlive their components, so each start
 * has to reset them before the labels show them.
 */
#include "games/tower/tower_hud.h"

#include "engine/services/clock.h"
#include "games/scores/clock_text.h"
#include "games/tower/tower_game_manager.h"

namespace games {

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
    // A hundred floors raise the scroll by 0.01.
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
        label->text = minutesAndSeconds(timer);
}

} // namespace games
