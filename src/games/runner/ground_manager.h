#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <vector>

namespace games::runner {

class CameraController;
class TetroUIManager;

using Tiles = std::vector<engine::Handle<engine::Object>>;

/// On every tile: its shrink animation calls this at its end.
class GroundController : public engine::Component {
public:
    /// Hides the tile's meshes; its collider has shrunk with it.
    void OnAnimationEnd();
};

/// Lays the strip, raises it into place, narrows it at the score threshold, widens it at each turn, and lets it
/// collapse when the game is over.
class GroundManager : public engine::Component {
public:
    /// Seconds.
    static constexpr float layingPause = 0.1f, guardWait = 3;
    /// How far below its place a side tile is laid, and rises from.
    static constexpr float riseHeight = 10;

    engine::Handle<engine::Object> firstGround; ///< The centre tile, in place from the start.
    engine::Template tile;                      ///< With the animation states "ScaleSmaller" and "ScaleBigger".
    engine::Handle<engine::Object> parentObject;
    engine::Handle<TetroUIManager> UIManager;
    engine::Handle<CameraController> cameraController;

    bool finishMoveGround = false;           ///< The side tiles are in place: play may begin.
    int numberOfGround = 5;                  ///< Tiles on each side of the centre; also sets the lanes.
    int realNumOfGround = 0;                 ///< Side tiles counted as present; half of it is the piece's reach.
    float timeToDestroyGround = 0.15f;       ///< Seconds between tiles as the strip collapses.
    Tiles listGroundForWard, listGroundBack; ///< Nearest first.
    engine::Vec3 firstForwardPosition, firstBackPosition;
    bool finishedRandomGround = false;
    bool enableCheck = true; ///< Shared by the score shrink and the turn regrow.
    bool stopMoveGround = false;
    bool finishedScaleGroundWhenGameOver = false;
    float timeToMove = 1; ///< Seconds the rise takes.

    void onStart() override;
    void onUpdate() override;

    engine::Routine RandomGroundOnForward(engine::Vec3 position, int count, Tiles* list);
    engine::Routine RandomGroundOnBack(engine::Vec3 position, int count, Tiles* list);
    engine::Routine MoveGround(engine::Handle<engine::Object> ground, engine::Vec3 from, engine::Vec3 to,
                               float duration);
    engine::Routine ScaleGroundSmaller(engine::Handle<engine::Object> ground, float delay);
    engine::Routine ScaleGroundBigger(engine::Handle<engine::Object> ground, float delay);
    static Tiles ListCopyOf(const Tiles& list) { return list; }
    engine::Routine WaitAndEnableCheck();

private:
    engine::Routine lay(engine::Vec3 position, engine::Vec3 direction, int count, Tiles* list);
    void raise();
    void collapse();
    void shrinkOutermost();
    void growOutermost();
    void shrink(const engine::Handle<engine::Object>& ground, float delay);
    void grow(const engine::Handle<engine::Object>& ground, float delay);
};

} // namespace games::runner
