/*
 * Shows the state of a motion game on screen. GameManager calls UIController, which passes the
 * score, lives and level progress to the small widgets and tolerates those that are not set. At
 * the end of a game it fills in the end panel, swaps it for the gameplay panel and slides it in;
 * EndGameUI then counts down and reloads the scene. ScoreIndicator works apart from this, as a
 * short-lived label that follows a point in the world.
 */
#include "games/motion/motion_hud.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/math/curve.h"
#include "engine/math/scalar.h"
#include "engine/scene/scenes.h"
#include "engine/services/time.h"
#include "engine/ui/area.h"
#include "games/motion/game_manager.h"

#include <algorithm>

namespace games::motion {
namespace {

// Passed as either the collected or the needed count, this shows a full bar.
constexpr int fullBar = -1;

} // namespace

void ScoreUI::UpdateScore(int score, bool animate) {
    if (animate && animator)
        animator->setTrigger("ScoreChanged");
    if (scoreText)
        scoreText->text = std::to_string(score);
}

void NextLevelBar::SetLevelPercent(float fraction) {
    // An empty bar keeps the width of the sliver, and a fraction above 1 cannot stretch the fill
    // past its full width.
    if (_fill)
        _fill->setLocalScale({engine::blend(sliver, 1.0f, engine::clamp01(fraction)), 1, 1});
}

void LevelupIndicator::SetLevel(const std::string& level) {
    if (_levelText)
        _levelText->text = level;
    // Switching it off and on starts its animation again.
    object().setActive(false);
    object().setActive(true);
}

void EndGameUI::SetValues(int collectedInGame, int score) {
    if (collectedText)
        collectedText->text = std::to_string(collectedInGame);
    if (scoreText)
        scoreText->text = std::to_string(score);
    if (highscores)
        highscores->UpdateHighscoreList(score);
}

void EndGameUI::onStart() {
    start(countDown());
}

engine::Routine EndGameUI::countDown() {
    // A restart time of 3 shows 3, 2 and 1 for a second each, then reloads; 0 reloads at once.
    for (; _restartTime > 0; --_restartTime) {
        if (restartText)
            restartText->text = std::to_string(_restartTime);
        co_await engine::seconds(1);
    }
    engine::scenes().reload();
}

void ScoreIndicator::ShowScoreIndication(int score) {
    // Negative numbers bring their own sign, so just the plus is added. A change of 0 has no sign
    // and takes the positive colour.
    const std::string shown = score > 0 ? "+" + std::to_string(score) : std::to_string(score);
    if (text) {
        text->text = shown;
        text->color = score < 0 ? _negativeScoreColor : _positiveScoreColor;
    }
    if (shadow)
        shadow->text = shown;
}

void ScoreIndicator::onStart() {
    object().destroy(lifetime);
}

void ScoreIndicator::onLateUpdate() {
    age_ += engine::time().delta();
    const engine::Vec3 seen = engine::currentView().worldToScreen(worldPoint);
    const float share = engine::clamp01(age_ / lifetime);
    auto& area = object().require<engine::Area>();
    // The position is measured from the middle of the screen, so the centre is taken off the
    // projected point. Projecting again each frame keeps the label on its place while the camera
    // moves.
    area.setAnchoredPosition(engine::Vec2(seen) - engine::screenRect.centre() + engine::Vec2{0, lift + rise * share});
    // The fade starts slowly and quickens: halfway through its life the text is still at 0.75 and
    // the shadow at 0.375.
    const float fade = 1 - share * share;
    if (text)
        text->color.a = fade;
    if (shadow)
        shadow->color.a = fade / 2;
}

void UIController::Initialize() {
    UpdateScore(0, false);
    if (GameManager::Instance)
        UpdateLives(GameManager::Instance->Health);
    if (gameplayPanel)
        gameplayPanel->setActive(true);
    if (endGameUI)
        endGameUI->object().setActive(false);
    Levelup(1);
}

void UIController::UpdateScore(int score, bool animate) {
    if (scoreUI)
        scoreUI->UpdateScore(score, animate);
}

void UIController::UpdateLives(int lives) {
    if (livesText)
        livesText->text = std::to_string(lives);
}

void UIController::Levelup(int level) {
    const std::string shown = std::to_string(level);
    if (levelText)
        levelText->text = shown;
    if (levelupIndicator)
        levelupIndicator->SetLevel(shown);
}

void UIController::UpdateNextLevelBar(int collected, int needed) {
    if (!nextLevelBar)
        return;
    const bool full = needed == fullBar || collected == fullBar;
    // Collecting 4 of 10 fills 0.4 of the bar. A need of 0 gives an empty bar instead of a
    // division by zero.
    nextLevelBar->SetLevelPercent(full ? 1 : needed > 0 ? static_cast<float>(collected) / needed : 0);
}

void UIController::ShowEndGame(int collectedInGame, int score) {
    if (!endGameUI)
        return;
    endGameUI->SetValues(collectedInGame, score);
    endGameUI->object().setActive(true);
    if (gameplayPanel)
        gameplayPanel->setActive(false);
    start(slideIn());
}

engine::Routine UIController::slideIn() {
    auto& area = endGameUI->object().require<engine::Area>();
    const engine::Vec2 end = area.anchoredPosition();
    // The panel starts one screen height below its own place and rises to it.
    const engine::Vec2 from = end - engine::Vec2{0, engine::screenSize.y};
    const auto curve = engine::Keyframes<float>::easeInOut({0, 0}, {_endGameUIAnimationTime, 1});
    for (float t = 0; t < _endGameUIAnimationTime; t += engine::time().delta()) {
        area.setAnchoredPosition(engine::blend(from, end, curve.evaluate(t)));
        co_await engine::nextFrame();
    }
    // The last frame of the loop falls short of the full time, so the exact end is set here.
    area.setAnchoredPosition(end);
}

} // namespace games::motion
