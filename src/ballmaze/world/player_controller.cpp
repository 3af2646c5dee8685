/*
 * Drives the ball from live input or a replay, and handles its death. A fall or the loss of all
 * hit points leads to EndGame, which freezes and hides the ball and starts a routine that resets
 * the map. AdjustableDrag separately tracks the drags that tiles apply.
 */
#include "ballmaze/world/player_controller.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/world/game_world.h"
#include "engine/services/log.h"

#include <algorithm>

namespace Marblo {

void PlayerController::onStart() {
    HitPoints = kInitialHitPoints;
    IsProcessingDeath = false;
    if (!CommonData::currentReplayData.empty()) {
        inputController = NewReplayController(CommonData::currentReplayData);
    } else {
        inputController = std::make_unique<MultiInputController>();
    }
}

void PlayerController::onStep() {
    // While a death is being handled there is no steering and no second fall test, so one fall
    // ends the game once.
    if (IsProcessingDeath || !inputController)
        return;
    const engine::Vec2 input = inputController->GetInputVector();
    if (auto* body = object().get<engine::Body3D>())
        body->addForce({input.x, 0, input.y});
    if (object().position().y < kFallLimit)
        EndGame();
}

void PlayerController::Hit(int damageAmount) {
    if (damageAmount == 0)
        return;
    HitPoints -= damageAmount;
    if (HitPoints <= 0)
        EndGame();
}

void PlayerController::EndGame() {
    if (!OnFallSpawn)
        return;
    engine::spawn(OnFallSpawn, object().position());
    IsProcessingDeath = true;
    // A kinematic body no longer answers to forces, so the ball stays where it died.
    if (auto* body = object().get<engine::Body3D>())
        body->setKinematic(true);
    for (engine::Object* child : object().children())
        child->setActive(false);
    start(resetAfterDelay());
}

engine::Routine PlayerController::resetAfterDelay() {
    co_await engine::seconds(RespawnTime);
    if (CommonData::gameWorld)
        CommonData::gameWorld->ResetMap();
}

void AdjustableDrag::onCreate() {
    body = object().get<engine::Body3D>();
    if (body)
        OriginalDrag = body->drag;
}

void AdjustableDrag::ApplyDrag(float newDrag) {
    if (!body)
        return;
    body->drag = std::max(body->drag, newDrag);
    AppliedDrags.push_back(newDrag);
}

void AdjustableDrag::RemoveDrag(float oldDrag) {
    if (!body || AppliedDrags.empty()) {
        engine::log::error("Trying to remove drag where none has been added.");
        return;
    }
    // Takes out one entry only: with two sand tiles at 5 each, leaving one keeps the drag at 5.
    // The value must equal the applied one exactly.
    const auto found = std::find(AppliedDrags.begin(), AppliedDrags.end(), oldDrag);
    if (found != AppliedDrags.end())
        AppliedDrags.erase(found);
    // A value below the current drag did not set it, so the maximum stands.
    if (oldDrag < body->drag)
        return;
    // With an original drag of 0 and 5 and 3 applied, removing 5 gives 3, and removing 3 then
    // gives 0.
    float drag = OriginalDrag;
    for (const float applied : AppliedDrags)
        drag = std::max(drag, applied);
    body->drag = drag;
}

} // namespace Marblo
