#pragma once

#include "engine/animation/animator.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "games/scores/highscore_ui.h"

namespace games::motion {

/// The score in the HUD; it can bounce when it changes.
class ScoreUI : public engine::Component {
public:
    engine::Handle<engine::Text> scoreText;
    engine::Handle<engine::Animator> animator; ///< Fired with "ScoreChanged".

    void UpdateScore(int score, bool animate);
};

/// Progress towards the next level.
class NextLevelBar : public engine::Component {
public:
    static constexpr float sliver = 0.01f; ///< What an empty bar still shows.

    engine::Handle<engine::Object> _fill; ///< Scaled along x from its left end.

    void SetLevelPercent(float fraction);
};

/// The big number that announces a new level.
class LevelupIndicator : public engine::Component {
public:
    engine::Handle<engine::Text> _levelText;

    void SetLevel(const std::string& level);
};

/// The result panel: what was collected, the score and the best scores, and a countdown to the next game.
class EndGameUI : public engine::Component {
public:
    engine::Handle<engine::Text> collectedText, scoreText, restartText;
    engine::Handle<HighscoreUI> highscores; ///< Optional.
    int _restartTime = 10;                  ///< Seconds before the next game starts.

    void SetValues(int collectedInGame, int score);

    void onStart() override;

private:
    engine::Routine countDown();
};

/// A number that floats up where something was picked up or hit.
class ScoreIndicator : public engine::Component {
public:
    engine::Color _positiveScoreColor = engine::Color::hex(0x4ADE80);
    engine::Color _negativeScoreColor = engine::Color::hex(0xFB7185);
    engine::Handle<engine::Text> text, shadow;
    engine::Vec3 worldPoint; ///< Where it shows, followed on screen.
    float lifetime = 1;      ///< Seconds.
    float lift = 110;        ///< Points above the point, so that it clears what was hit.
    float rise = 90;         ///< Points over its life.

    void ShowScoreIndication(int score);

    void onStart() override;
    void onLateUpdate() override;

private:
    float age_ = 0;
};

/// The HUD and the end panel of a motion game.
class UIController : public engine::Component {
public:
    engine::Handle<engine::Object> gameplayPanel;
    engine::Handle<ScoreUI> scoreUI;
    engine::Handle<engine::Text> livesText, levelText;
    engine::Handle<NextLevelBar> nextLevelBar;
    engine::Handle<LevelupIndicator> levelupIndicator;
    engine::Handle<EndGameUI> endGameUI;
    float _endGameUIAnimationTime = 0.8f; ///< Seconds of the end panel's slide.

    void Initialize();
    void UpdateScore(int score, bool animate);
    void UpdateLives(int lives);
    void Levelup(int level);
    void UpdateNextLevelBar(int collected, int needed);
    void ShowEndGame(int collectedInGame, int score);

private:
    engine::Routine slideIn();
};

} // namespace games::motion
