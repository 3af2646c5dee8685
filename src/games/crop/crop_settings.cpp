/*
 * Keeps the player's choices in the engine's settings store and offers them as the plain Tuning
 * values that the game's rules read. onCreate loads them and checks each against its range; the
 * slider handlers then change one member and write the choices back at once through save. Loading
 * itself writes nothing back.
 */
#include "games/crop/crop_settings.h"

#include "core/log/manager_script.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "games/crop/helper.h"

#include <cmath>

namespace games::crop {
namespace {

namespace keys {
constexpr const char* isVimoActive = "Settings_isVimoActive";
constexpr const char* maxPlayTimeSeconds = "Settings_maxPlayTimeSeconds";
constexpr const char* gameDifficultyLevel = "Settings_gameDifficultyLevel";
constexpr const char* vimoErrorAngleRL = "Settings_vimoErrorAngleRL";
constexpr const char* vimoErrorAngleFB = "Settings_vimoErrorAngleFB";
constexpr const char* wheatPercentBalance = "Settings_wheatPercentBalance";
constexpr const char* skipTutorial = "Settings_skipTutorial";
} // namespace keys

constexpr int secondsAMinute = 60;
/// Larger offsets than this would leave no lean to play with.
constexpr float widestErrorAngle = 45;

// A value outside the range gives way to the fallback and is not moved to the nearest end: a
// stored play time of 400 seconds, above the 360 allowed, comes back as 240.
int storedInt(std::string_view key, int fallback, int lowest, int highest) {
    const int value = engine::settings().getInt(key, fallback);
    return value >= lowest && value <= highest ? value : fallback;
}

// An offset of 50 degrees or a NaN counts as no offset, because the result is subtracted from the
// averaged tilt and would spoil every angle.
float storedAngle(std::string_view key) {
    const float value = engine::settings().getFloat(key, 0);
    return std::isfinite(value) && std::abs(value) <= widestErrorAngle ? value : 0;
}

} // namespace

// Rows are indexed by Difficulty, so their order must follow that enum. The two crop chances share
// one random draw; on hard they add up to 0.87 and leave 0.13 for obstacle pairs.
std::array<DifficultyLevel, difficultyCount> difficultyTable() {
    return {{{4, 9, 26, 1, 0, 0, 0.9f, 1.5f, 25},
             {7, 9, 26, 0.53f, 0.3f, 0.07f, 0.8f, 1.2f, 25},
             {8, 9, 27, 0.45f, 0.42f, 0.13f, 0.7f, 1, 29}}};
}

const DifficultyLevel& Tuning::current() const {
    const bool known = gameDifficultyLevel >= 0 && gameDifficultyLevel < difficultyCount;
    return DiffLevels[known ? gameDifficultyLevel : Easy];
}

void Settings::onCreate() {
    MonoSingleton::onCreate();
    load();
}

void Settings::load() {
    const Tuning defaults;
    isVimoActive = storedInt(keys::isVimoActive, 0, 0, 1) == 1;
    maxPlayTimeSeconds = storedInt(keys::maxPlayTimeSeconds, defaults.maxPlayTimeSeconds,
                                   shortestPlayMinutes * secondsAMinute, longestPlayMinutes * secondsAMinute);
    gameDifficultyLevel = storedInt(keys::gameDifficultyLevel, defaults.gameDifficultyLevel, Easy, Hard);
    vimoErrorAngleRL = storedAngle(keys::vimoErrorAngleRL);
    vimoErrorAngleFB = storedAngle(keys::vimoErrorAngleFB);
    wheatPercentBalance = storedInt(keys::wheatPercentBalance, defaults.wheatPercentBalance, 0, 100);
    skipTutorial = storedInt(keys::skipTutorial, 1, 0, 1) == 1;
    // Comes after the stored mode is read, so that it can override it when neither the
    // accelerometer nor the keyboard is in use.
    if (!core::ManagerScript::useAccelerometer && !core::ManagerScript::useKeyBoard)
        isVimoActive = true;
}

void Settings::save() const {
    auto& store = engine::settings();
    store.setInt(keys::maxPlayTimeSeconds, maxPlayTimeSeconds);
    store.setInt(keys::gameDifficultyLevel, gameDifficultyLevel);
    store.setFloat(keys::vimoErrorAngleRL, vimoErrorAngleRL);
    store.setFloat(keys::vimoErrorAngleFB, vimoErrorAngleFB);
    store.setInt(keys::wheatPercentBalance, wheatPercentBalance);
    store.setInt(keys::skipTutorial, skipTutorial ? 1 : 0);
}

void Settings::onStart() {
    engine::service<engine::Device>().screen.neverSleep = true;
    if (Helper* helper = object().get<Helper>())
        helper->UpdateAccelSmoothing();
    // The flag is static and so outlives this object. It is set only when there is a dialog to
    // show, so a start without one does not use up the showing.
    if (!tutorialShown && tutorialDialog) {
        tutorialShown = true;
        tutorialDialog->setActive(true);
    }
}

void Settings::CheckDiffSliderValue(float value) {
    gameDifficultyLevel = static_cast<int>(value);
    save();
}

void Settings::CheckCropSliderValue(float value) {
    wheatPercentBalance = static_cast<int>(value);
    save();
}

// The cast drops the fraction before the multiplication, so 2.7 gives 2 whole minutes, 120
// seconds.
void Settings::CheckTimeSliderValue(float value) {
    maxPlayTimeSeconds = static_cast<int>(value) * secondsAMinute;
    save();
}

// Leaves the input mode as it is. Emptying the helper's rings makes the averages start again from
// zero along with the cleared offsets.
void Settings::ResetToDefaultSettings() {
    const Tuning defaults;
    gameDifficultyLevel = defaults.gameDifficultyLevel;
    maxPlayTimeSeconds = defaults.maxPlayTimeSeconds;
    wheatPercentBalance = defaults.wheatPercentBalance;
    vimoErrorAngleRL = vimoErrorAngleFB = 0;
    skipTutorial = true;
    if (Helper* helper = object().get<Helper>())
        helper->UpdateAccelSmoothing();
    save();
}

} // namespace games::crop
