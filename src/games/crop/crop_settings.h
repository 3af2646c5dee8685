#pragma once

#include "core/utilities/mono_base.h"

#include <array>

/// The reaping game: a board with two sickles rides along a field of wheat and corn.
namespace games::crop {

/// What changes from one difficulty to the next.
struct DifficultyLevel {
    float moveSpeed;          ///< Field units a second while playing.
    float minAngleToReap;     ///< Degrees of sideways lean at which a sickle swings out.
    float maxAngleToReap;     ///< Degrees beyond which it scrapes the ground and reaps nothing.
    float chanceCropWithGap;  ///< Of a crop row with a gap beside it.
    float chanceCropWithObs;  ///< Of a crop row with an obstacle beside it.
    float chanceObsBothSides; ///< Share of obstacle pairs assumed when counting crops.
    float minGapTime;         ///< Seconds of travel between rows, at the least.
    float maxGapTime;         ///< And at the most.
    float maxTiltAngleRL;     ///< Degrees at which the sideways angle is cut.
};

enum Difficulty { Easy, Medium, Hard };
inline constexpr int difficultyCount = 3;

/// Easy, medium and hard, in that order.
std::array<DifficultyLevel, difficultyCount> difficultyTable();

/// The game's tuning and the player's choices, as plain values that the rules read.
struct Tuning {
    std::array<DifficultyLevel, difficultyCount> DiffLevels = difficultyTable();

    int gameDifficultyLevel = Easy;
    int maxPlayTimeSeconds = 240;
    int wheatPercentBalance = 50;                     ///< Percent of a custom game's crops that are wheat.
    float vimoErrorAngleRL = 0, vimoErrorAngleFB = 0; ///< Degrees taken off the angles.
    bool skipTutorial = true;
    bool isVimoActive = false; ///< The angles come from the board; otherwise from the tablet's accelerometer.

    float maxTiltAngleFB = 10;
    int tiltSmoothFactor = 12; ///< Readings averaged into an angle.
    float tiltAngleForMaxAccelRL = 90, tiltAngleForMaxAccelFB = 90;
    float tiltSensitivityRL = 1, tiltSensitivityFB = 1;
    float minAngleToStartGameRL = 1.5f, minAngleToStartGameFB = 1.5f; ///< Degrees between readings that are a move.
    float maxNoiseAngleRL = 0.13f, maxNoiseAngleFB = 0.13f;           ///< Degrees that are still standing still.
    float maxTimeNotToMove = 10;                                      ///< Seconds of stillness that end a game.
    float maxTimeNotToClick = 15;                                     ///< Seconds without a tap that close the menus.
    int freeRideLoopTime = 300; ///< Seconds of field made for one loop of free ride.
    int freeRideWheatBalance = 50;
    float timeToWaitBetweenTexts = 0.2f, timeToShowText = 2.6f;

    float initGapTime = 4;      ///< Seconds of empty field before the first row.
    float permitEndGapTime = 5; ///< Seconds of empty field allowed at the end.
    int minCropsInRow = 3, maxCropsInRow = 6;
    float rightLaneXPos = 3, leftLaneXPos = -3;
    float destroyZValue = -20, destroyZValueGrass = -90;
    float groundBumpUnitLength = 8, groundBumpLastPos = 56;
    float grassUnitLength = 70, grassLastPos = 70;
    float distanceToPlantGameCrops = 40; ///< How far ahead of the player the field is planted.

    /// The row of the chosen difficulty; easy when the choice is out of range.
    const DifficultyLevel& current() const;
};

/// The stored choices of the game, and the handlers of the custom menu's sliders.
class Settings : public core::MonoSingleton<Settings>, public Tuning {
public:
    static constexpr int shortestPlayMinutes = 1, longestPlayMinutes = 6;

    /// Reads the stored keys; a value out of range leaves its default.
    void onCreate() override;
    /// Keeps the screen awake, and shows the tutorial once a run.
    void onStart() override;

    void CheckDiffSliderValue(float value);
    void DiffLevelChooser(float value) { CheckDiffSliderValue(value); }
    void CheckCropSliderValue(float value);
    /// Minutes.
    void CheckTimeSliderValue(float value);
    void ResetToDefaultSettings();

    /// Writes the player's choices; the input mode is never written.
    void save() const;
    void load();

    /// The tutorial shown at the first start in a run.
    engine::Handle<engine::Object> tutorialDialog;
    static inline bool tutorialShown = false;
};

} // namespace games::crop
