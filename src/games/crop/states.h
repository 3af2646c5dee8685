#pragma once

#include "core/utilities/mono_base.h"
#include "engine/math/vector.h"
#include "engine/scene/template.h"

#include <string_view>

namespace games::crop {

/// The game's eight states and what moves it between them.
class States : public core::MonoSingleton<States> {
public:
    /// FR is free ride, CG a custom game.
    enum class GameState { WaitForPlayerFR, WaitForPlayerCG, TutorialFR, TutorialCG, FR, CG, GameEnd, CustomMenu };
    enum class Action { TestButton, TryAgainButton, CloseButton, PlayButton, Finish, Move, NoMove, WaitTooLong };

    GameState gameState = GameState::WaitForPlayerFR;
    engine::Handle<engine::Object> vimo;         ///< The board that carries the sickles.
    float currentGameSpeed = 0;                  ///< Field units a second; every scrolling thing reads it.
    int timePlayed = 0, lastGameStartedTime = 0; ///< Whole seconds: the game clock and its start.
    int endlessTimePlayed = 0, endlessLastGameStartedTime = 0; ///< The whole ride's clock and its start.
    float notMovingTimer = 0, notClickingTimer = 0;
    engine::Vec2 anglePrev; ///< The last forward/back and sideways angles.
    bool reapingAllowed = true;

    void onStart() override;
    void onUpdate() override;

    /// The machine's one entry.
    void GotAction(Action action);
    bool isFreeRide() const;
    bool isPlaying() const { return gameState == GameState::FR || gameState == GameState::CG; }
    /// Waiting, the intro or playing, of a custom game, or its end or the menu.
    bool isCustomGame() const;

    static std::string_view name(GameState state);
    static std::string_view name(Action action);

private:
    void showPanels();
    bool movementDetected();
    bool stillnessLasted();
    bool idlenessLasted();
    engine::Vec2 readAngles();
    void clearField();
    void reset(bool freeRide);
    void start();
    void newFreeRideLoop();
};

/// Counts the player in before a game.
class Tutorial : public core::MonoSingleton<Tutorial> {
public:
    bool tutorialOverFlag = true;

    void PlayStartIntro();
    void abort();

private:
    engine::Routine intro();
};

/// The game's fixed texts.
struct TextHolder {
    static constexpr const char* waitingText = "Waiting for Player...";
    static constexpr const char* textBeforeStartGame = "Ready? Starting Game!";
    static constexpr const char* diffLevelEasy = "Easy";
    static constexpr const char* diffLevelMed = "Medium";
    static constexpr const char* diffLevelHard = "Hard";
    static constexpr const char* rightLeftModeMax = "Left";
    static constexpr const char* rightLeftModeMin = "Right";
    static constexpr const char* buttonTryAgain = "Try Again?";
    static constexpr const char* titleDiffLevelChange = "Level:";
    static constexpr const char* titleTimeChange = "Time (min):";
    static constexpr const char* titleBalanceSidesChange = "Sides:";
};

/// The recipes of everything that the field plants.
class TemplateHolder : public core::MonoSingleton<TemplateHolder> {
public:
    engine::Template wheat, corn, groundBump, grassRow, barn, sheep1, sheep2;
    engine::Template rock, mossyRock, longRock, wagon, combo, manyRocks;
};

namespace tags {
inline constexpr const char* wheat = "wheat";
inline constexpr const char* corn = "corn";
inline constexpr const char* obstacle = "obstacle";
} // namespace tags

} // namespace games::crop
