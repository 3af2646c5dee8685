#pragma once

#include "engine/scene/template.h"

#include <optional>
#include <vector>

namespace games {

/// The tower's collision layers: the ball falls through the floors in super mode, and nothing but the ceiling meets
/// the backdrop.
struct TowerLayers {
    static constexpr int ball = 8;
    static constexpr int floors = 9;
    static constexpr int food = 10;
    static constexpr int backdrop = 11;
};

/// Runs the tower: the scroll of the floors, the making of new ones and the super mode. Its pace is set per physics
/// step, not per second.
class TowerGameManager : public engine::Component {
public:
    static constexpr float startingSpeed = 0.02f;        ///< Units a step at a game's start.
    static constexpr float freeFallAcceleration = 0.01f; ///< Added to the scroll each step while the ball falls.
    static constexpr float MaxSpeed = 0.6f;              ///< The fall's scroll grows no further.
    static constexpr int doubleFloorChance = 5;          ///< One row in so many has two floors.
    static constexpr int superfoodChance = 20;           ///< One row in so many carries a super food.
    static constexpr int maxFloors = 10;
    static constexpr float superModeDuration = 0.3f; ///< Seconds.
    static constexpr float lostFloorHeight = -6;     ///< Where floors start again once the last one has gone.
    static constexpr float floorDepth = -1;

    static inline engine::Handle<TowerGameManager> instance;
    static inline engine::Handle<engine::Object> lastFloor;
    static inline float speed = 0.01f; ///< The base scroll, units a step.
    static inline float tempspeed = 0; ///< The scroll applied in this step.
    static inline float fasterRate = 0.000003f;
    static inline bool ballInAir = false;
    static inline bool seenTutorialDialog = false;

    std::vector<engine::Template> floorTemplates; ///< The first is used.
    engine::Template foodTemplate;
    float left = -10, right = 10;
    float bottom = 0;
    float gap = -2;
    bool isSuperMode = false;
    engine::Handle<engine::Object> tutorialDialog;
    engine::Handle<engine::Object> ball;

    void onStart() override;
    void onStep() override;
    void onUpdate() override;

    void makeFloor();
    /// How far the floors may rise before the nearest one under the falling ball meets it; none when nothing is
    /// under it. A fall thus ends on the floor rather than throwing the ball up by the last step's overshoot.
    std::optional<float> landingGap() const;
    void StopSuperMode();
    void GameOver();
    /// Hides the tutorial and lets time run.
    void closeTutorial();

private:
    bool over_ = false;
};

} // namespace games
