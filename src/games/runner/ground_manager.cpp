/*
 * Builds the strip of tiles and changes its width during play. Two routines lay the side tiles
 * below their places, then onUpdate raises them once and from there on reacts to the score, the
 * camera's turn and the end of the game. The lists keep the tiles nearest first, so the back of
 * each list is the outer edge. realNumOfGround follows every shrink and growth, and the player's
 * controller reads it as the limit for steering.
 */
#include "games/runner/ground_manager.h"

#include "engine/animation/animator.h"
#include "engine/graphics/mesh_view.h"
#include "engine/services/time.h"
#include "games/runner/camera_controller.h"
#include "games/runner/runner_services.h"
#include "games/runner/tetro_player_controller.h"
#include "games/runner/tetro_ui_manager.h"

namespace games::runner {
namespace {

using engine::Handle;
using engine::Object;
using engine::Vec3;

void showMeshes(Object& ground, bool shown) {
    for (engine::MeshView* view : ground.getAllInChildren<engine::MeshView>(engine::Search::Everything))
        view->setEnabled(shown);
}

} // namespace

// The tile is only hidden, not destroyed, because ScaleGroundBigger may bring it back.
void GroundController::OnAnimationEnd() {
    showMeshes(object(), false);
}

void GroundManager::onStart() {
    realNumOfGround = 2 * numberOfGround;
    const Object& centre = firstGround ? *firstGround : object();
    const float depth = centre.localScale().z;
    const Vec3 below{0, -riseHeight, 0};
    // A tile's z scale serves as its length: with the centre at z 0 and a scale of 2, the first
    // side tiles lie at z 2 and -2, both 10 lower.
    firstForwardPosition = centre.position() + engine::axis::forward * depth + below;
    firstBackPosition = centre.position() - engine::axis::forward * depth + below;
    start(RandomGroundOnForward(firstForwardPosition, numberOfGround, &listGroundForWard));
    start(RandomGroundOnBack(firstBackPosition, numberOfGround, &listGroundBack));
}

// Only this side sets finishedRandomGround. The back side runs with the same count and pause, so
// the end of this one stands for both.
engine::Routine GroundManager::RandomGroundOnForward(Vec3 position, int count, Tiles* list) {
    finishedRandomGround = false;
    co_await lay(position, engine::axis::forward, count, list);
    finishedRandomGround = true;
}

engine::Routine GroundManager::RandomGroundOnBack(Vec3 position, int count, Tiles* list) {
    co_await lay(position, -engine::axis::forward, count, list);
}

engine::Routine GroundManager::lay(Vec3 position, Vec3 direction, int count, Tiles* list) {
    // The list is a field of this manager, and the routine dies with it.
    for (int index = 0; index < count; ++index) {
        Object& laid = parentObject ? engine::spawn(tile, *parentObject) : engine::spawn(tile);
        laid.setPosition(position);
        list->emplace_back(laid);
        position += direction * laid.localScale().z;
        co_await engine::seconds(layingPause);
    }
}

void GroundManager::onUpdate() {
    if (finishedRandomGround && !stopMoveGround)
        raise();
    if (TetroPlayerController::gameOver && !finishedScaleGroundWhenGameOver)
        collapse();
    const ScoreManager* scores = ScoreManager::Instance.get();
    const int score = scores ? scores->Score : 0;
    // The test for 0 matters because 0 is a multiple of any threshold. The score can rest on a
    // multiple for many frames, and enableCheck keeps that from shrinking the strip on each of
    // them. The threshold itself must not be 0.
    if (UIManager && score != 0 && score % UIManager->scoreToScaleGround == 0 && enableCheck &&
        !TetroPlayerController::gameOver)
        shrinkOutermost();
    // The shrink above takes the shared guard first, so when both are due in one frame only the
    // shrink runs.
    if (cameraController && cameraController->startToRotateCamera && enableCheck)
        growOutermost();
}

void GroundManager::raise() {
    stopMoveGround = true;
    const Vec3 up{0, riseHeight, 0};
    for (const Tiles* list : {&listGroundForWard, &listGroundBack})
        for (const Handle<Object>& ground : *list)
            if (ground)
                start(MoveGround(ground, ground->position(), ground->position() + up, timeToMove));
    // A strip without side tiles has nothing to wait for.
    if (listGroundForWard.empty() && listGroundBack.empty())
        finishMoveGround = true;
}

engine::Routine GroundManager::MoveGround(Handle<Object> ground, Vec3 from, Vec3 to, float duration) {
    // A duration of 0 skips the loop, so the division never sees it, and the tile goes straight to
    // its place.
    for (float elapsed = 0; elapsed < duration; elapsed += engine::time().delta()) {
        if (ground)
            ground->setPosition(from + (to - from) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await engine::nextFrame();
    }
    // The loop ends before it draws the full distance, so the last stretch is set exactly here.
    if (ground)
        ground->setPosition(to);
    finishMoveGround = true;
}

void GroundManager::collapse() {
    finishedScaleGroundWhenGameOver = true;
    // The centre is counted down as well: 10 side tiles and the centre take realNumOfGround from
    // 10 to -1, which the player's reach() clamps to 0.
    shrink(firstGround, 0);
    for (const Tiles& list : {ListCopyOf(listGroundForWard), ListCopyOf(listGroundBack)})
        for (std::size_t index = 0; index < list.size(); ++index)
            shrink(list[index], static_cast<float>(index) * timeToDestroyGround);
    // The routines hold their own handles, so the lists can go now. Empty lists also leave a later
    // growOutermost nothing to widen.
    listGroundForWard.clear();
    listGroundBack.clear();
}

void GroundManager::shrinkOutermost() {
    enableCheck = false;
    if (SoundManager::Instance)
        SoundManager::Instance->PlaySound(SoundManager::Instance->scaleGround);
    // The tile stays in its list, so that growOutermost finds the same one again. One tile a side
    // takes the count from 10 to 8 and the reach from 5 to 4.
    for (const Tiles* list : {&listGroundForWard, &listGroundBack})
        if (!list->empty() && list->back())
            shrink(list->back(), 0);
    start(WaitAndEnableCheck());
}

void GroundManager::growOutermost() {
    enableCheck = false;
    for (const Tiles* list : {&listGroundForWard, &listGroundBack})
        if (!list->empty() && list->back())
            grow(list->back(), 0);
    start(WaitAndEnableCheck());
}

void GroundManager::shrink(const Handle<Object>& ground, float delay) {
    // The count changes before the delay and the animation, so the player's reach narrows at once.
    --realNumOfGround;
    start(ScaleGroundSmaller(ground, delay));
}

void GroundManager::grow(const Handle<Object>& ground, float delay) {
    ++realNumOfGround;
    start(ScaleGroundBigger(ground, delay));
}

engine::Routine GroundManager::ScaleGroundSmaller(Handle<Object> ground, float delay) {
    co_await engine::seconds(delay);
    // The tile may have been destroyed during the wait.
    if (!ground)
        co_return;
    if (auto* animator = ground->get<engine::Animator>())
        animator->play("ScaleSmaller");
}

engine::Routine GroundManager::ScaleGroundBigger(Handle<Object> ground, float delay) {
    co_await engine::seconds(delay);
    if (!ground)
        co_return;
    // OnAnimationEnd hid the meshes after the shrink; without this the tile would grow back
    // unseen.
    showMeshes(*ground, true);
    if (auto* animator = ground->get<engine::Animator>())
        animator->play("ScaleBigger");
}

engine::Routine GroundManager::WaitAndEnableCheck() {
    co_await engine::seconds(guardWait);
    enableCheck = true;
}

} // namespace games::runner
