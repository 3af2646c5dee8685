/*
 * Handles the tutorial, the result screen and the clock of a game. The time played travels through
 * the settings: eggTimer stores it, and showWellDone reads it back, so storeTime has to run before
 * the result is shown. Hiding the result restarts the game through eggLevel.
 */
#include "games/eggbump/egg_manager.h"

#include "core/navigation/master_manager.h"
#include "engine/audio/audio.h"
#include "engine/services/clock.h"
#include "engine/services/input.h"
#include "engine/services/settings.h"
#include "games/eggbump/egg_level.h"

#include <cmath>
#include <fmt/format.h>

namespace games::eggbump {

namespace {

constexpr const char* timerKey = "timer";
constexpr const char* sentFromKey = "sentfrom";

} // namespace

void eggManager::Retry() {
    core::MasterManager::changeScene(core::ScenesStrings::IceAdventure);
}

void eggManager::Menu() {
    core::MasterManager::quitToMainMenu();
}

void eggManager::onStart() {
    // Back from signing in, the result is shown at once, and the tutorial waits for the next game.
    if (engine::settings().getText(sentFromKey) == "login") {
        showWellDone(true);
        return;
    }
    // The flag is static, so it outlives a scene change and the tutorial appears once in a run of
    // the program.
    if (!seenTutorialDialog) {
        if (obscuringSpirtes)
            obscuringSpirtes->hideShowElements(false);
        if (tutorialDialog)
            tutorialDialog->setActive(true);
        seenTutorialDialog = true;
    }
}

void eggManager::tutorialDone() {
    if (obscuringSpirtes)
        obscuringSpirtes->hideShowElements(true);
    // Time spent reading the tutorial does not count as played.
    if (eggTimer::instance)
        eggTimer::instance->timeStart = engine::clock().now();
}

void eggManager::onUpdate() {
    if (engine::input().held(engine::Key::Escape))
        core::MasterManager::changeScene("MainScreen");
}

void eggManager::showWellDone(bool show) {
    engine::Settings& stored = engine::settings();
    // Cleared and saved at once, so that the next start of the scene does not take the sign-in
    // branch again.
    stored.setText(sentFromKey, "");
    stored.save();
    if (wellDoneScreen)
        wellDoneScreen->setActive(show);
    if (show && winSound)
        engine::playOnce(winSound);
    const float seconds = stored.getFloat(timerKey, 0);
    if (endTimeLabel)
        endTimeLabel->text = eggTimer::format(seconds);
    stored.setFloat("totaltime", seconds);
    stored.save();
    if (mainscreen)
        mainscreen->setActive(!show);
    // restartGame leaves the clock alone, so the time goes on from the same timeStart.
    if (!show && eggLevel::instance)
        eggLevel::instance->restartGame();
}

std::string eggTimer::format(double seconds) {
    constexpr int perMinute = 60;
    // Cuts off fractions and turns a negative span into 0: 95.7 seconds shows as "01:35".
    const auto whole = static_cast<long long>(std::max(seconds, 0.0));
    return fmt::format("{:02}:{:02}", whole / perMinute % perMinute, whole % perMinute);
}

double eggTimer::elapsed() const {
    return engine::clock().now().secondsSince(timeStart);
}

void eggTimer::onStart() {
    timeStart = engine::clock().now();
}

void eggTimer::onStep() {
    timer = elapsed();
    if (label)
        label->text = format(timer);
}

void eggTimer::pauseTimer() {
    pauseStart = engine::clock().now();
    // Stores the time as the pause begins, so the setting holds it even if the game is not
    // resumed.
    storeTime();
    if (pauseTimeLabel)
        pauseTimeLabel->text = format(elapsed());
}

void eggTimer::backFromPause() {
    // Moves the start forward by the length of the pause, so elapsed needs no separate sum.
    // Started at 0 and paused from 40 to 100, the start becomes 60 and the elapsed time is 40
    // again. Needs a pauseTimer call before it.
    timeStart = timeStart.plusSeconds(engine::clock().now().secondsSince(pauseStart));
}

void eggTimer::storeTime() const {
    // Calculated afresh, as timer is only as recent as the last step.
    engine::settings().setFloat(timerKey, static_cast<float>(elapsed()));
    engine::settings().save();
}

} // namespace games::eggbump
