/*
 * Runs the game as a state machine: waiting for the player, an intro, then play in either free
 * ride or a custom game, with an end screen and a menu. Each update sets the field speed from the
 * state, shows the matching panels, and turns elapsed time and tilt readings into actions.
 * `GotAction` is where actions change the state, and it ignores those that the current state does
 * not list. Free ride loops without end, while a custom game stops at its time limit. The intro is
 * a timed routine that reports Finish when it is done, and this starts play.
 */
#include "games/crop/states.h"

#include "engine/scene/scene.h"
#include "engine/services/time.h"
#include "games/crop/crop_settings.h"
#include "games/crop/helper.h"
#include "games/crop/proc_gen.h"
#include "games/crop/sickles.h"
#include "games/crop/ui_manager.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

namespace games::crop {
namespace {

/// The field rolls this much slower while the player is awaited.
constexpr float waitingSlowdown = 0.5f;
/// A free-ride loop ends a little before its field does, so that the next one follows without a gap.
constexpr int freeRideLoopMargin = 4;

// Rounded down, so the play times move in whole seconds.
int wholeSeconds() {
    return static_cast<int>(std::floor(engine::time().now()));
}

Settings& settings() {
    return *Settings::Instance;
}

} // namespace

std::string_view States::name(GameState state) {
    // The state's value is the index, so the strings must keep the order of the enum. A value past
    // the end makes `at` throw.
    static constexpr std::array names{"WaitForPlayerFR", "WaitForPlayerCG", "TutorialFR", "TutorialCG", "FR", "CG",
                                      "GameEnd",         "CustomMenu"};
    return names.at(static_cast<std::size_t>(state));
}

std::string_view States::name(Action action) {
    static constexpr std::array names{"TestButton", "TryAgainButton", "CloseButton", "PlayButton",
                                      "Finish",     "Move",           "NoMove",      "WaitTooLong"};
    return names.at(static_cast<std::size_t>(action));
}

bool States::isFreeRide() const {
    return gameState == GameState::WaitForPlayerFR || gameState == GameState::TutorialFR || gameState == GameState::FR;
}

// The end screen and the menu count as custom game, even when the menu was opened from free ride.
bool States::isCustomGame() const {
    return gameState == GameState::WaitForPlayerCG || gameState == GameState::TutorialCG ||
           gameState == GameState::CG || gameState == GameState::GameEnd || gameState == GameState::CustomMenu;
}

// The first level is a free-ride one, and play time starts to count only once `start` has run.
void States::onStart() {
    clearField();
    endlessTimePlayed = timePlayed = 0;
    ProcGen::Instance->GenerateLevel(settings().freeRideLoopTime, settings().gameDifficultyLevel,
                                     settings().freeRideWheatBalance);
    gameState = GameState::WaitForPlayerFR;
}

void States::onUpdate() {
    const Settings& tuning = settings();
    const float speed = tuning.current().moveSpeed;
    switch (gameState) {
    case GameState::WaitForPlayerFR:
    case GameState::WaitForPlayerCG:
        currentGameSpeed = speed - waitingSlowdown;
        if (UIManager::Instance)
            UIManager::Instance->ChangeGuideText(TextHolder::waitingText);
        break;
    case GameState::TutorialFR:
    case GameState::TutorialCG:
        currentGameSpeed = speed - waitingSlowdown;
        break;
    case GameState::FR:
    case GameState::CG:
        currentGameSpeed = speed;
        // The two times differ only after a free-ride loop, which moves the start of `timePlayed`
        // but not that of `endlessTimePlayed`.
        timePlayed = wholeSeconds() - lastGameStartedTime;
        endlessTimePlayed = wholeSeconds() - endlessLastGameStartedTime;
        break;
    case GameState::GameEnd:
    case GameState::CustomMenu:
        // Speed 0 also pauses the cooldown of a broken sickle, which checks for exactly this
        // value.
        currentGameSpeed = 0;
        break;
    }
    // Comes before the actions below, so a state that they change reaches the panels on the next
    // update.
    showPanels();
    // A loop time of 60 ends the loop at second 56.
    const bool rideOver = gameState == GameState::FR && tuning.freeRideLoopTime - freeRideLoopMargin <= timePlayed;
    const bool timeUp = gameState == GameState::CG && timePlayed >= tuning.maxPlayTimeSeconds;
    if (rideOver || timeUp)
        GotAction(Action::Finish);

    // At most one of these three actions is sent in an update. Any of them clears both timers in
    // `GotAction`, so a movement also puts off WaitTooLong.
    if (movementDetected())
        GotAction(Action::Move);
    else if (stillnessLasted())
        GotAction(Action::NoMove);
    else if (idlenessLasted())
        GotAction(Action::WaitTooLong);
}

void States::showPanels() {
    UIManager* ui = UIManager::Instance.get();
    if (!ui)
        return;
    const bool waiting = gameState == GameState::WaitForPlayerFR || gameState == GameState::WaitForPlayerCG;
    const bool intro = gameState == GameState::TutorialFR || gameState == GameState::TutorialCG;
    ui->showStatsScreen(gameState == GameState::GameEnd);
    ui->showCustomMenu(gameState == GameState::CustomMenu);
    ui->showHUD(waiting || intro || isPlaying());
    ui->showGuideMenu(waiting || intro);
}

// Gives the `fb` angle as x and the `rl` angle as y. A GymModeHelperI on this object goes before
// the shared Helper; with neither, the default TiltAngles are used.
engine::Vec2 States::readAngles() {
    TiltAngles angles;
    if (auto* gym = object().get<GymModeHelperI>())
        angles = gym->CalculateFinalTiltAngle();
    else if (Helper::Instance)
        angles = Helper::Instance->CalculateFinalTiltAngle();
    return {angles.fb, angles.rl};
}

bool States::movementDetected() {
    const engine::Vec2 angles = readAngles();
    const Settings& tuning = settings();
    // The change since the last reading counts, not the lean itself, so a board held steadily at
    // an angle does not count as moved. A large enough change on one axis is enough.
    const bool moved = std::abs(anglePrev.x - angles.x) > tuning.minAngleToStartGameFB ||
                       std::abs(anglePrev.y - angles.y) > tuning.minAngleToStartGameRL;
    anglePrev = angles;
    return moved;
}

bool States::stillnessLasted() {
    const engine::Vec2 angles = readAngles();
    const Settings& tuning = settings();
    const bool still = std::abs(anglePrev.x - angles.x) <= tuning.maxNoiseAngleFB &&
                       std::abs(anglePrev.y - angles.y) <= tuning.maxNoiseAngleRL;
    notMovingTimer = still ? notMovingTimer + engine::time().delta() : 0;
    anglePrev = angles;
    if (notMovingTimer < tuning.maxTimeNotToMove)
        return false;
    notMovingTimer = 0;
    return true;
}

bool States::idlenessLasted() {
    notClickingTimer += engine::time().delta();
    if (notClickingTimer < settings().maxTimeNotToClick)
        return false;
    // Cleared as it fires, so the next report needs another full wait.
    notClickingTimer = 0;
    return true;
}

// Removes the objects with these three tags and makes the sickles whole, so a new round does not
// start with leftovers of the last.
void States::clearField() {
    for (const char* tag : {tags::corn, tags::wheat, tags::obstacle})
        for (engine::Object* planted : engine::findAllByTag(tag))
            planted->destroy();
    if (vimo)
        if (auto* sickles = vimo->get<ShowSicklesOnAngle>())
            sickles->restoreSickles();
}

// Clears the field, builds a level with the length and wheat share of the chosen mode, and goes
// back to waiting. The clocks are set later, by `start`, when the intro has finished.
void States::reset(bool freeRide) {
    clearField();
    endlessTimePlayed = timePlayed = 0;
    const Settings& tuning = settings();
    ProcGen& field = *ProcGen::Instance;
    if (freeRide)
        field.GenerateLevel(tuning.freeRideLoopTime, tuning.gameDifficultyLevel, tuning.freeRideWheatBalance);
    else
        field.GenerateLevel(tuning.maxPlayTimeSeconds, tuning.gameDifficultyLevel, tuning.wheatPercentBalance);
    field.ResetGameCounters();
    gameState = freeRide ? GameState::WaitForPlayerFR : GameState::WaitForPlayerCG;
}

void States::start() {
    lastGameStartedTime = endlessLastGameStartedTime = wholeSeconds();
    ProcGen::Instance->ResetLevelReader();
    ProcGen::Instance->ResetGameCounters();
}

// Unlike `reset`, this keeps the planted field, the crop counters and the state, so the ride goes
// on and its totals add up over the loops.
void States::newFreeRideLoop() {
    timePlayed = 0;
    const Settings& tuning = settings();
    ProcGen::Instance->GenerateLevel(tuning.freeRideLoopTime, tuning.gameDifficultyLevel, tuning.freeRideWheatBalance);
    // Without a new start time the next update would work out the old `timePlayed` again and end
    // this loop at once.
    lastGameStartedTime = wholeSeconds();
    ProcGen::Instance->ResetLevelReader();
}

void States::GotAction(Action action) {
    // Any action restarts both waits, even one that the current state ignores.
    notMovingTimer = notClickingTimer = 0;
    cropLog(fmt::format("In State: {}, Got Action: {}", name(gameState), name(action)));
    using enum GameState;
    const auto abortIntro = [] {
        if (Tutorial::Instance)
            Tutorial::Instance->abort();
    };
    const auto startIntro = [] {
        if (Tutorial::Instance)
            Tutorial::Instance->PlayStartIntro();
    };
    switch (gameState) {
    case WaitForPlayerFR:
    case WaitForPlayerCG:
        if (action == Action::Move) {
            startIntro();
            // The mode carries over: a free-ride wait leads to the free-ride intro, a custom one
            // to the custom intro.
            gameState = gameState == WaitForPlayerFR ? TutorialFR : TutorialCG;
        } else if (action == Action::TestButton) {
            gameState = CustomMenu;
        }
        break;
    case TutorialFR:
    case TutorialCG:
        if (action == Action::Finish) {
            start();
            gameState = gameState == TutorialFR ? FR : CG;
        } else if (action == Action::TestButton) {
            // An intro left running would go on changing the guide text, and its Finish could cut
            // a later intro short.
            abortIntro();
            gameState = CustomMenu;
        } else if (action == Action::NoMove) {
            abortIntro();
            // A player who stops moving ends up in free ride, from a custom game too.
            reset(true);
        }
        break;
    case FR:
    case CG:
        // On Finish, free ride begins its next loop and stays in FR, while a custom game ends. The
        // cast to void gives both branches of the conditional the same type.
        if (action == Action::Finish)
            gameState == FR ? newFreeRideLoop() : void(gameState = GameEnd);
        else if (action == Action::TestButton)
            gameState = CustomMenu;
        else if (action == Action::NoMove)
            reset(true);
        break;
    case GameEnd:
    case CustomMenu:
        // Closing a screen or leaving it idle leads to free ride. TryAgainButton works only on the
        // end screen and PlayButton only in the menu; both begin a custom game.
        if (action == Action::CloseButton || action == Action::WaitTooLong)
            reset(true);
        else if (action == (gameState == GameEnd ? Action::TryAgainButton : Action::PlayButton))
            reset(false);
        break;
    }
}

void Tutorial::PlayStartIntro() {
    tutorialOverFlag = false;
    start(intro());
}

// Leaves `tutorialOverFlag` false, since only an intro that runs to its end sets it.
void Tutorial::abort() {
    cancelRoutines();
}

engine::Routine Tutorial::intro() {
    // The reference is used after each pause, so the Settings instance must outlive the routine.
    const Settings& tuning = *Settings::Instance;
    const auto say = [](std::string_view text) {
        if (UIManager::Instance)
            UIManager::Instance->ChangeGuideText(std::string(text));
    };
    say("");
    // With 1 s between texts and 3 s to show one, Finish comes after 1 + 3 + 1 = 5 s.
    co_await engine::seconds(tuning.timeToWaitBetweenTexts);
    say(TextHolder::textBeforeStartGame);
    co_await engine::seconds(tuning.timeToShowText);
    say("");
    co_await engine::seconds(tuning.timeToWaitBetweenTexts);
    if (States::Instance)
        States::Instance->GotAction(States::Action::Finish);
    // Set after the call above, so the flag is still false while `GotAction` handles Finish.
    tutorialOverFlag = true;
}

} // namespace games::crop
