/*
 * Moves what the player sees of the crop field: the board model turns with the tilt, while objects
 * and ground textures slide by at the shared game speed. That speed is read from States every
 * frame, so a speed of zero halts the field and the scrolling together. BoardGroundMovement only
 * sets the tiling factors; the two texture scrollers multiply them by the game speed. Objects that
 * have passed or left the view destroy themselves.
 */
#include "games/crop/board_view.h"

#include "engine/graphics/mesh_view.h"
#include "engine/services/time.h"
#include "games/crop/crop_settings.h"
#include "games/crop/helper.h"
#include "games/crop/states.h"
#include "input/tilt/accel_manager_new.h"

namespace games::crop {
namespace {

using GameState = States::GameState;

float fieldSpeed() {
    // Without States the field counts as standing still.
    return States::Instance ? States::Instance->currentGameSpeed : 0;
}

void scrollMaterial(engine::Object& object, engine::Vec2 offset) {
    auto* view = object.get<engine::MeshView>();
    if (view && view->material)
        view->material->offset += offset;
}

} // namespace

void TiltBoard::onUpdate() {
    if (!Helper::Instance)
        return;
    const TiltAngles angles = Helper::Instance->CalculateFinalTiltAngle();
    // The yaw is read back and written again unchanged, so the tilt replaces only the other two
    // angles.
    const float yaw = engine::toEuler(object().localRotation()).y;
    object().setLocalRotation(engine::fromEuler({angles.fb, yaw, angles.rl}));
}

void TiltVimo::onStart() {
    if (auto* helper = object().get<GymModeHelperI>())
        helper->UpdateAccelSmoothing();
}

void TiltVimo::onUpdate() {
    auto* helper = object().get<GymModeHelperI>();
    if (!helper)
        return;
    const TiltAngles angles = helper->CalculateFinalTiltAngle();
    // The forward angle is negated here, unlike in TiltBoard.
    finalRotation = {-angles.fb, engine::toEuler(object().localRotation()).y, angles.rl};
    object().setLocalRotation(engine::fromEuler(finalRotation));
}

void VimoSwitcher::onStart() {
    if (!vimoRender && object().childCount() > 0)
        vimoRender = object().child(0).get<engine::MeshView>();
}

void VimoSwitcher::onUpdate() {
    const States* states = States::Instance.get();
    engine::MeshView* view = vimoRender.get();
    if (!states || !view)
        return;
    const GameState state = states->gameState;
    const bool bare = state == GameState::WaitForPlayerFR || state == GameState::WaitForPlayerCG ||
                      state == GameState::GameEnd || state == GameState::CustomMenu;
    const engine::SharedMesh& wanted = bare ? vimoTexture : vimoFootTexture;
    // The mesh is assigned only when it differs, and an unset one leaves the current mesh in
    // place.
    if (wanted && view->mesh.pointer() != wanted.pointer())
        view->mesh = wanted;
}

void MoveWorldToHero::onUpdate() {
    if (const float speed = fieldSpeed(); speed != 0)
        object().move({0, 0, -speed * engine::time().delta()});
}

float DestroyOnInvisible::lastDepth() const {
    return Settings::Instance ? Settings::Instance->destroyZValue : Tuning{}.destroyZValue;
}

float DestroyGrassOnInvisible::lastDepth() const {
    return Settings::Instance ? Settings::Instance->destroyZValueGrass : Tuning{}.destroyZValueGrass;
}

void DestroyOnInvisible::onUpdate() {
    // Only what is shown can go out of sight: a reaped crop hides its stalks but stays until it has passed.
    bool shown = false, inView = false;
    for (auto* view : object().getAllInChildren<engine::MeshView>()) {
        shown = shown || view->enabled();
        inView = inView || (view->enabled() && view->visible());
    }
    // An object that has not been in view yet must survive, or things placed out of sight would
    // vanish before they arrive. The depth limit applies whether or not it was seen.
    seen_ = seen_ || inView;
    if (object().position().z <= lastDepth() || (seen_ && shown && !inView))
        object().destroy();
}

void AnimateTexture::onUpdate() {
    // A tiling of 50 gives 50 / 500 = 0.1, so at game speed 10 the offset grows by 1 a second.
    scrollMaterial(object(), direction * (engine::time().delta() * (textureTilingY / 500 * fieldSpeed())));
}

void AnimateTextureX::onUpdate() {
    scrollMaterial(object(), direction * (engine::time().delta() * (textureTilingX * fieldSpeed())));
}

void BoardGroundMovement::onUpdate() {
    const engine::Vec2 ratio = input::AccelManagerNew::getClampedAngleAsRatio();
    // It starts from the stored tiling each time, so leaning does not build up: from 50, a ratio
    // of 0.5 with forwardConstant 1 gives 75, and a level board gives 50.
    if (along)
        along->textureTilingY = (ratio.y + forwardConstant) * along->startingTextureTilingY;
    // The minus cancels the scroller's default direction of -1. sideDamping is a divisor and has
    // to stay nonzero; a larger one slows the drift.
    if (across)
        across->textureTilingX = -(ratio.x / sideDamping);
}

} // namespace games::crop
