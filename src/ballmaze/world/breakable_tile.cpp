/*
 * Breaks a tile in two chained routines and puts it back on Reset. With the default times the
 * break comes 0.5 s after the ball's touch, the shrinking starts at about 0.65 s and the tile is
 * gone at about 0.9 s.
 */
#include "ballmaze/world/breakable_tile.h"

#include "ballmaze/world/tile_kit.h"
#include "engine/graphics/mesh_view.h"
#include "engine/services/time.h"

namespace Marblo {

void BreakableTile::onTriggerEnter3D(engine::Collider3D& other) {
    if (IsBroken || !ballOf(other))
        return;
    // Set at the touch and not at the break, so a second touch during the delay starts no second
    // routine.
    IsBroken = true;
    breaking_ = start(breakAway());
}

engine::Routine BreakableTile::breakAway() {
    co_await engine::seconds(BreakDelayTime);
    tile_kit::trigger(object(), "break");
    for (engine::Collider3D* collider : object().getAllInChildren<engine::Collider3D>(engine::Search::Everything))
        collider->setEnabled(false);
    if (auto* source = object().get<engine::AudioSource>())
        tile_kit::playEffect(*source, source->clip);
    shrinking_ = start(shrinkAway());
}

engine::Routine BreakableTile::shrinkAway() {
    co_await engine::seconds(HideRenderableStartTime);
    float elapsed = engine::time().delta();
    while (elapsed < HideRenderableShrinkTime) {
        // The scale falls in a straight line: 0.05 s into a shrink of 0.25 s it is 0.8.
        for (engine::MeshView* view : object().getAllInChildren<engine::MeshView>(engine::Search::Everything))
            view->object().setLocalScale(engine::Vec3(1 - elapsed / HideRenderableShrinkTime));
        co_await engine::nextFrame();
        elapsed += engine::time().delta();
    }
    // The loop ends without drawing a scale of zero, so the views are switched off to hide what is
    // left.
    for (engine::MeshView* view : object().getAllInChildren<engine::MeshView>(engine::Search::Everything))
        view->setEnabled(false);
}

void BreakableTile::Reset() {
    // Both routines are stopped first, or one still waiting could break or hide the restored tile.
    cancel(breaking_);
    cancel(shrinking_);
    IsBroken = false;
    for (engine::MeshView* view : object().getAllInChildren<engine::MeshView>(engine::Search::Everything)) {
        view->setEnabled(true);
        view->object().setLocalScale(engine::Vec3(1));
    }
    for (engine::Collider3D* collider : object().getAllInChildren<engine::Collider3D>(engine::Search::Everything))
        collider->setEnabled(true);
    tile_kit::trigger(object(), "Idle");
}

} // namespace Marblo
