/*
 * Runs the loop between flights: a countdown starts the flight and hides the menu, and a lost
 * craft calls EndGame(), which shows the score and counts down again. Each tick of countDown()
 * books the next one through pending_, so at most one countdown is alive.
 */
#include "games/pipe/pipe_menu.h"

#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "games/pipe/pipe_player.h"

namespace games::pipe {

namespace {

constexpr int uncappedFrameRate = 1000;
constexpr float pointsPerUnit = 10;

void showPointer(bool visible) {
    engine::device().screen.pointerVisible = visible;
}

} // namespace

void MainMenu::onCreate() {
    engine::device().screen.frameRateTarget = uncappedFrameRate;
}

void MainMenu::onStart() {
    StartCountDown(startSeconds);
}

// A flight hides the pointer, so it has to come back if the menu goes away in the middle of one.
void MainMenu::onDestroy() {
    showPointer(true);
}

void MainMenu::StartCountDown(int seconds) {
    // Two crafts lost one after the other would otherwise run two countdowns, and start two flights.
    cancel(pending_);
    count = seconds;
    countDown();
}

// The first number shows at once and 0 is shown too: from 5 the flight starts five seconds later.
// The count must not start below 0, as only an exact 0 ends it.
void MainMenu::countDown() {
    if (countDownText)
        countDownText->text = std::to_string(count);
    if (count == 0) {
        StartGame(0);
        return;
    }
    --count;
    pending_ = after(1, &MainMenu::countDown);
}

void MainMenu::StartGame(int mode) {
    if (player)
        player->StartGame(mode);
    // The flag is set by PipePlayer2::onCreate().
    if (core::MasterManager::TwoPlayerModeEnabled && player2)
        player2->StartGame(mode);
    object().setActive(false);
    showPointer(false);
}

void MainMenu::EndGame(float distance) {
    // Cut down to a whole number: a distance of 12.38 scores 123.
    const int score = static_cast<int>(distance * pointsPerUnit);
    if (scoreLabel)
        scoreLabel->text = std::to_string(score);
    engine::settings().setInt(scoreKey, score);
    object().setActive(true);
    showPointer(true);
    int seconds = startSeconds;
    if (highScore) {
        const int position = highScore->isHighScore(static_cast<float>(score));
        highScore->clearHighLighters();
        // A negative position means that the score did not make the table. A score that did gets
        // the longer countdown.
        if (position >= 0) {
            highScore->save(position, static_cast<float>(score));
            seconds = afterHighScoreSeconds;
            if (bestSound)
                engine::playOnce(bestSound);
        }
    }
    StartCountDown(seconds);
}

void PipeGameManager::onStart() {
    if (player)
        player->StartGame(0);
    object().setActive(false);
    core::ManagerScript::logcat("Start GAme");
}

} // namespace games::pipe
