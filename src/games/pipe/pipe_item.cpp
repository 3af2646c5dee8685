/*
 * Builds an obstacle or pick-up as three nested objects, sets it on the wall of a piece and blows
 * it up. The root turns along the bend, the rotater turns round the tube and the look stands on
 * the wall. create() has to come first, as Position() relies on the rotater it sets.
 */
#include "games/pipe/pipe_item.h"

#include "engine/graphics/mesh_view.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/collider_3d.h"
#include "engine/scene/scene.h"
#include "games/pipe/pipe.h"
#include "games/pipe/pipe_effects.h"

namespace games::pipe {

namespace {

constexpr float puffSeconds = 0.8f;

} // namespace

PipeItem& PipeItem::create(engine::Object& parent, const PipeItemTemplate& kind) {
    engine::Object& root = parent.createChild(kind.name);
    auto& item = root.add<PipeItem>();
    engine::Object& turn = root.createChild("Rotater");
    item.rotater = turn;

    // The wall is one radius down from the rotater; the look stands on it, pointing in.
    engine::Object& look = turn.createChild("Look");
    // The tag belongs on the object with the collider, since that is where Avatar reads it.
    look.tag = kind.tag;
    look.add<engine::MeshView>(kind.look);
    if (kind.touchRadius > 0) {
        auto& touch = look.add<engine::Collider3D>(engine::shapes::Sphere{kind.touchRadius});
        touch.isTrigger = true;
        // The look's origin is at its foot, so half the height brings the sphere to its middle.
        touch.offset = {0, kind.height / 2, 0};
    }
    if (kind.spin != 0)
        look.add<RotateEffect>().rotateSpeed = kind.spin;
    return item;
}

// The root stays at the centre of the bend, so turning it swings the item along the curve, while
// the rotater sits on the centre line. The piece must already have its shape, as curveRadius is
// read here.
void PipeItem::Position(Pipe& pipe, float curveRotation, float ringRotation) {
    engine::Object& self = object();
    self.setParent(&pipe.object(), engine::Keep::LocalPlacement);
    self.setLocalPosition({});
    self.setLocalRotation(engine::turnAbout(engine::axis::forward, -curveRotation));
    rotater->setLocalPosition({0, pipe.curveRadius, 0});
    rotater->setLocalRotation(engine::turnAbout(engine::axis::right, ringRotation));
    if (engine::Object* look = rotater->findChild("Look"))
        look->setLocalPosition({0, -pipe.pipeRadius, 0});
}

void PipeItem::explode() {
    if (engine::Object* look = rotater ? rotater->findChild("Look") : nullptr) {
        // The puff is created in the scene, not under the item, so that it outlives the item
        // destroyed below. Its last particle ends by 0.1 + 0.6 = 0.7 seconds, before the object
        // goes at 0.8.
        engine::Object& puff = engine::activeScene().create("ItemPuff", look->position());
        auto& burst = puff.add<engine::ParticleEmitter>();
        burst.burst = 24;
        burst.duration = 0.1f;
        burst.speed = {1.5f, 3};
        burst.lifetime = {0.3f, 0.6f};
        burst.palette = {engine::Color::hex(0xFBBF24), engine::Color::hex(0xF3F7FB)};
        puff.destroy(puffSeconds);
    }
    object().destroy();
}

} // namespace games::pipe
