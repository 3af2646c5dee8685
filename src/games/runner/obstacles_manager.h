#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <vector>

namespace games::runner {

class CameraController;
class GroundManager;
class TetroPlayerController;

/// Sends obstacles, and now and then a coin, along the lanes towards the strip, faster after every turn.
class ObstaclesManager : public engine::Component {
public:
    static constexpr const char* tag = "ObstacleManager";
    /// Seconds: the shortest pause between obstacles, and the guard of the ramp.
    static constexpr float shortestPause = 1, guardWait = 1.5f;
    /// Units a second, once the game is over.
    static constexpr float leavingSpeed = 20;

    engine::Handle<GroundManager> groundManager;
    engine::Handle<TetroPlayerController> playerController;
    engine::Handle<CameraController> cameraController;
    engine::Handle<engine::Object> obstaclesManager; ///< Origin of the lanes and parent of the obstacles.
    std::vector<engine::Template> arrayObstacles;    ///< Tagged "Obstacle".
    engine::Template item;                           ///< The coin, tagged "Item".
    float itemFrequency = 0.3f;                      ///< Chance, 0 to 1, that a coin comes with an obstacle.
    float timeToWaitToCreateObstacle = 3;            ///< Seconds: the first delay, and the pause after each.
    float timeDecreaseWhenCameraRotate = 1;
    float speedItemMoving = 4, speedObstacleMoving = 4; ///< Units a second.
    float speedItemMovingIncrease = 1.5f, speedObstacleMovingIncrease = 1.5f;
    std::vector<engine::Vec3> listPosition; ///< Where the lanes start.
    bool enableCheck = true;

    void onStart() override;
    void onUpdate() override;

    engine::Routine RandomObstacle(float firstDelay);
    engine::Routine WaitAndEnableCheck();

private:
    bool mayCreate() const;
    void create();
};

/// Carries an obstacle or a coin along its lane at its manager's current speed.
class MovingPiece : public engine::Component {
public:
    engine::Vec3 dir;                    ///< Set on creation: along minus x.
    engine::Handle<engine::Object> temp; ///< The object tagged "ObstacleManager".

    void onCreate() override;
    void onUpdate() override;

    engine::Routine MoveObstacle();

protected:
    virtual float& speed(ObstaclesManager& manager) const = 0;

private:
    bool seen_ = false;
};

class ObstacleController final : public MovingPiece {
protected:
    float& speed(ObstaclesManager& manager) const override { return manager.speedObstacleMoving; }
};

class ItemController final : public MovingPiece {
protected:
    float& speed(ObstaclesManager& manager) const override { return manager.speedItemMoving; }
};

} // namespace games::runner
