/*
 * Holds the small components behind the gym mode's menus: leaving a scene, storing the mode,
 * describing the chosen workout and removing objects that don't belong in the current mode. They
 * share little directly; they meet in the stored `isGymMode` setting and in the static state of
 * `MasterManager` and `GymSessionTimerInterrupt`. Most act once, in `onStart`.
 */
#include "training/gym/gym_menu_manager.h"

#include "accounts/local/login_helper.h"
#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "core/stored_setting_keys.h"
#include "core/texts/text.h"
#include "engine/scene/object.h"
#include "engine/services/settings.h"
#include "training/gym/gym_mode_broker.h"
#include "training/gym/gym_session_timer_interrupt.h"

#include <fmt/format.h>

namespace training {

using core::ManagerScript;
using core::MasterManager;
using core::StoredSettingKeys;

namespace {

constexpr int secondsPerMinute = 60;

// Also true outside gym mode when timers are enabled in games.
bool gymClocksCount() {
    return MasterManager::mainMenuMode == MasterManager::MainMenuMode::GymMode ||
           GymSessionTimerInterrupt::enableTimerInGames;
}

} // namespace

// Removes the current timer interrupt before leaving, as `changeScene` does, so both ways out of
// the menu end it.
void GymMenuManager::BackToMenu() {
    TimerInterruptGeneral::removeCurrent();
    MasterManager::quitToMainMenu();
}

void GymMenuManager::changeScene(const std::string& scene) {
    TimerInterruptGeneral::removeCurrent();
    MasterManager::changeScene(scene);
}

void GymMenuManager::onStart() {
    // A time of 0 or less turns the inactivity timer off, as does leaving `inactiveTimer` unset.
    if (inActiveTimerTime > 0 && inactiveTimer)
        inactiveTimer->startTimer(inActiveTimerTime);
}

// Only stores the choice, as 1 or 0, which `onStart` reads back when the button next appears.
void GymModeBtn::toggleGymMode(bool value) {
    ManagerScript::logcat("setGymMode: {}", value ? "True" : "False");
    engine::settings().setInt(StoredSettingKeys::isGymMode, value ? 1 : 0);
}

void GymModeBtn::onStart() {
    // Nothing stored counts as off, and any number but 0 as on. The toggle is set silently because
    // this shows the stored value and isn't a new choice.
    const int stored = engine::settings().getInt(StoredSettingKeys::isGymMode, 0);
    ManagerScript::logcat("getGymMode: {}", stored);
    if (toggle)
        toggle->setOnSilently(stored != 0);
}

// Starting is itself the reset: the broker counts as not yet visited and the user is logged out.
// Place it only where entering the scene should do that.
void GymResetSettings::onStart() {
    ManagerScript::logcat("reset gym settings");
    GymModeBroker::firstTimeOnBroker = true;
    accounts::LoginHelper::logout();
}

std::string GymStartDescText::titleFor(int seconds, int level) {
    // A level outside the table, negative ones included, falls back to the key "NA" instead of
    // reading past the array. `std::ssize` is signed, which keeps the comparison with `level`
    // correct.
    const bool known = level >= 0 && level < std::ssize(GymModeManager::DIFFICULTY_KEYNAMES);
    const char* levelKey = known ? GymModeManager::DIFFICULTY_KEYNAMES[static_cast<std::size_t>(level)] : "NA";
    // Whole minutes only: 600 seconds give 10, and 90 give 1.
    return fmt::format("{}-{} {} {}", seconds / secondsPerMinute, core::text("Minute"), core::text(levelKey),
                       core::text("Workout"));
}

std::string GymStartDescText::descriptionFor(int seconds) {
    return fmt::format("{} {}-{}", core::text("gymStartTitle_1"), seconds / secondsPerMinute,
                       core::text("gymStartTitle_2"));
}

void GymStartDescText::fetchTextDataAndPublish() {
    // Missing radio lists don't stop the texts: the time then counts as 0 seconds and the level as
    // `none`. Each text is likewise filled only if it is set.
    const int seconds = timeRadios ? timeRadios->getCurrentSelectedIndexValue() : 0;
    const int level = levelRadios ? levelRadios->getCurrentSelectedIndexValue() : core::RadioButtonsList::none;
    if (textTitle)
        textTitle->text = titleFor(seconds, level);
    if (textDesc)
        textDesc->text = descriptionFor(seconds);
}

void DestroyIfGym::onStart() {
    if (gymClocksCount())
        object().destroy();
}

void DestroyIfNotOnAutoTrainer::onStart() {
    ManagerScript::logcat("dessss");
    // The object stays only if both hold: a timer exists in the `endingGame` slot and timers are
    // enabled in games.
    if (!GymSessionTimerInterrupt::getInstance(GymTimerSlot::endingGame) ||
        !GymSessionTimerInterrupt::enableTimerInGames)
        object().destroy();
}

} // namespace training
