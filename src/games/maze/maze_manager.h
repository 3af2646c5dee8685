#pragma once

#include "engine/physics/body_2d.h"
#include "engine/scene/template.h"
#include "engine/services/date_time.h"
#include "engine/ui/text.h"
#include "games/maze/maze_grid.h"

#include <vector>

namespace games {

/// One level of the maze. Its walls, finish and art are built the first time it is shown.
class MazeLevel : public engine::Component {
public:
    MazeGrid grid;
    engine::Template content; ///< Built below the level.

    void onEnable() override;

private:
    bool built_ = false;
};

/// Runs the tilt maze: one level a scene, with the progress kept in the launch settings between scenes.
class MazeManager : public engine::Component {
public:
    static constexpr engine::Vec3 startingPos{30, -30, 0}; ///< In the maze canvas.
    static constexpr float referenceScale = 0.246408f;     ///< The canvas scale for which the walls are drawn.
    static constexpr float wallFit = 4.2f;
    static constexpr const char* wallsTag = "WallsCollider";

    static inline engine::Handle<MazeManager> instance;
    static inline bool seenTutorial = false;

    std::vector<engine::Handle<engine::Object>> levels;
    std::vector<engine::Handle<engine::Object>> wallsObject;
    engine::Handle<engine::Object> canvas;
    engine::Handle<engine::Body2D> ball;
    engine::DateTime timeStart;
    int currentLevel = 0;
    int difficulty = 0;
    bool isFreeRide = true;
    engine::Handle<engine::Object> tutorialDialog;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    /// The finish was reached.
    void changeLevel();
    static void startTest();
    /// Only in a free ride.
    void Pause();
    void closeTutorial();

    const MazeGrid& grid() const;
    /// Seconds since the level began.
    double elapsed() const;

private:
    void wellDone(bool finished);
    void fitWalls();

    bool changed_ = false;
};

/// A ball pushed by one player's tilt.
class mazeBall : public engine::Component {
public:
    bool isPlayer2 = false;
    float sensitivity = 90; ///< Force at full tilt, in the maze's units for a body of mass 1.
    engine::Vec2 accel;     ///< The last tilt ratio.

    void onStart() override;
    void onStep() override;
    void onCollisionEnter(const engine::Collision2D& hit) override;
};

/// The finish of a level.
class mazeFinish : public engine::Component {
public:
    void onTriggerEnter(engine::Collider2D& other) override;
};

/// The screen after a level: that level's time and the total so far.
class MazeWorldEnd : public engine::Component {
public:
    static constexpr float showSeconds = 3;

    engine::Handle<engine::Text> LevelTime;
    engine::Handle<engine::Text> TotalTime;

    void onStart() override;
    static void nextScene();
};

} // namespace games
