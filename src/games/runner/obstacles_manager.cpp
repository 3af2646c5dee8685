/*
 * Spawns obstacles and coins on parallel lanes and moves them towards the strip. The manager's
 * routine draws a kind and a lane, while each piece finds the manager by its tag and reads its
 * speed anew every frame, so a change of speed reaches pieces already under way. A camera turn
 * clears the pieces and makes the manager quicker; the end of the game sends the rest off at
 * leavingSpeed.
 */
#include "games/runner/obstacles_manager.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "engine/services/random.h"
#include "engine/services/time.h"
#include "games/runner/camera_controller.h"
#include "games/runner/ground_manager.h"
#include "games/runner/tetro_player_controller.h"

namespace games::runner {
namespace {

/// World units around a piece's origin that may still be on screen.
constexpr float pieceReach = 1.5f;
constexpr int laneSpacing = 2;

} // namespace

void ObstaclesManager::onStart() {
    const engine::Vec3 origin = obstaclesManager ? obstaclesManager->position() : object().position();
    const int sides = groundManager ? groundManager->numberOfGround : 0;
    // With 5 tiles a side the lanes lie at -5, -3, -1, 1, 3 and 5; with 4 they lie at -4, -2, 0, 2
    // and 4. Without a ground manager there is one lane, at the origin.
    for (int offset = -sides; offset <= sides; offset += laneSpacing)
        listPosition.push_back(origin + engine::Vec3{0, 0, offset});
    start(RandomObstacle(timeToWaitToCreateObstacle));
}

engine::Routine ObstaclesManager::RandomObstacle(float firstDelay) {
    co_await engine::seconds(firstDelay);
    while (true) {
        if (mayCreate()) {
            create();
            // The field is read again for each pause, so a shortening by onUpdate counts from the
            // next obstacle.
            co_await engine::seconds(timeToWaitToCreateObstacle);
        }
        // While nothing may be created this is the only wait in the loop; without it the routine
        // would never give the frame back.
        co_await engine::nextFrame();
    }
}

// The two tests for empty lists are what lets create() draw from them without checking.
bool ObstaclesManager::mayCreate() const {
    return groundManager && groundManager->finishMoveGround && !TetroPlayerController::gameOver &&
           !(cameraController && cameraController->startToRotateCamera) && !arrayObstacles.empty() &&
           !listPosition.empty();
}

void ObstaclesManager::create() {
    engine::Random& draw = engine::random();
    const engine::Template& kind = draw.pick(arrayObstacles);
    const int lane = draw.integer(0, static_cast<int>(listPosition.size()));
    const float chance = draw.unit();
    // A coin takes another lane than its obstacle, so it needs a second one.
    if (chance <= itemFrequency && item && listPosition.size() > 1) {
        int coinLane = lane;
        while (coinLane == lane)
            coinLane = draw.integer(0, static_cast<int>(listPosition.size()));
        engine::spawn(item, listPosition[static_cast<std::size_t>(coinLane)]);
    }
    const engine::Vec3 place = listPosition[static_cast<std::size_t>(lane)];
    if (obstaclesManager) {
        // The lanes are stored as world positions, but a child is placed relative to its parent.
        engine::spawn(kind, *obstaclesManager, obstaclesManager->toLocal(place));
    } else {
        engine::spawn(kind, place);
    }
}

void ObstaclesManager::onUpdate() {
    // startToRotateCamera stays true for the whole turn, so enableCheck makes this one step for
    // each turn. That holds while guardWait, 1.5 seconds, outlasts the turn, which takes 1 second
    // at 90 degrees a second.
    if (!(cameraController && cameraController->startToRotateCamera && enableCheck))
        return;
    enableCheck = false;
    // From 3 seconds the pause goes to 2, then to 1, and stays there. The speeds have no such
    // limit: 4, 5.5, 7 and on.
    timeToWaitToCreateObstacle = std::max(timeToWaitToCreateObstacle - timeDecreaseWhenCameraRotate, shortestPause);
    speedItemMoving += speedItemMovingIncrease;
    speedObstacleMoving += speedObstacleMovingIncrease;
    start(WaitAndEnableCheck());
}

engine::Routine ObstaclesManager::WaitAndEnableCheck() {
    co_await engine::seconds(guardWait);
    enableCheck = true;
}

void MovingPiece::onCreate() {
    dir = -engine::axis::right;
    temp = engine::findByTag(ObstaclesManager::tag);
    start(MoveObstacle());
}

engine::Routine MovingPiece::MoveObstacle() {
    while (true) {
        ObstaclesManager* manager = temp ? temp->get<ObstaclesManager>() : nullptr;
        if (manager && CameraController::isCameraRotateFinish)
            object().move(dir * speed(*manager) * engine::time().delta());
        co_await engine::nextFrame();
    }
}

void MovingPiece::onUpdate() {
    ObstaclesManager* manager = temp ? temp->get<ObstaclesManager>() : nullptr;
    // speed() returns a reference to the manager's own field, so one piece sets the pace for all
    // of its kind.
    if (TetroPlayerController::gameOver && manager)
        speed(*manager) = ObstaclesManager::leavingSpeed;
    // Lanes keep their world places while the view swings, so pieces from before the turn are
    // removed, not carried over.
    if (!CameraController::isCameraRotateFinish) {
        object().destroy();
        return;
    }
    // A piece is laid where the camera may not look yet, so it goes only once it has been seen and has passed.
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera nothing counts as in view, and a piece that was seen earlier is
    // destroyed.
    const bool inView = camera && camera->view().sees(object().position(), pieceReach);
    if (inView)
        seen_ = true;
    else if (seen_)
        object().destroy();
}

} // namespace games::runner
