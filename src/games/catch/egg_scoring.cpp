/*
 * Keeps the catch count, the running clock and the level announcement, and copies them to their
 * labels. Catches arrive through addPoint, which hands over to EggGameManager when the goal is
 * already met. The clock ends the game by changing the scene once it reaches zero.
 */
#include "games/catch/egg_scoring.h"

#include "core/navigation/master_manager.h"
#include "core/texts/localization_manager.h"
#include "engine/services/time.h"
#include "games/catch/egg_game_manager.h"
#include "games/shared/level_banner.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace games::catcher {

void EggPoints::addPoint() {
    // With a goal of 10, a catch at 9 points fails this test and makes 10; the next finds 10 > 9
    // and asks for a new level.
    if (points > goalPoints - 1) {
        if (EggGameManager::instance)
            EggGameManager::instance->nextLevel();
        return;
    }
    ++points;
}

std::string EggPoints::labelText() {
    return fmt::format("{}/{}", points, goalPoints);
}

void EggPoints::onUpdate() {
    if (label)
        label->text = labelText();
}

std::string EggTimer::format(float seconds) {
    // A penalty may take the clock below zero for the frame before the game ends; it never shows so.
    const int whole = static_cast<int>(std::max(seconds, 0.0f));
    // Fractions are cut off, so 65.9 seconds read "01:05" and the last second reads "00:00".
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void EggTimer::onCreate() {
    instance = *this;
    timer = startingTime;
}

void EggTimer::onUpdate() {
    timer -= engine::time().delta();
    if (timer <= 0)
        core::MasterManager::changeScene("EggHighScore");
    if (label)
        label->text = format(timer);
}

void Level::startAnimation() {
    animateLabel = true;
    if (label) {
        label->text = fmt::format("{} {}", core::LocalizationManager::GetLocalizedValue("CatchLevel"), level);
        label->object().setLocalPosition({0, labelStart, 1});
    }
}

void Level::onCreate() {
    instance = *this;
    level = 1;
    startAnimation();
}

void Level::onUpdate() {
    if (!animateLabel || !label)
        return;
    engine::Object& shown = label->object();
    currentAnimateSpeed = raiseBanner(shown, 0, stopLabelAt, animateSpeed, minAnimateSpeed);
    // Past this height the label is left alone until startAnimation puts it back at labelStart.
    if (shown.localPosition().y >= labelEnd)
        animateLabel = false;
}

} // namespace games::catcher
