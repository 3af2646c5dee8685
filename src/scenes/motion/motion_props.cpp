/*
 * Makes the templates for a motion game's pick-ups, hazards and scenery, and builds the players'
 * pieces directly in the scene. A pick-up or hazard has two levels: the root carries the tag,
 * trigger and game component, and a Look child carries the mesh and any idle motion, so that
 * spinning or bobbing leaves the trigger where it is. The templates hold references into the
 * MotionLook, which must therefore outlive them.
 */
#include "scenes/motion/motion_props.h"

#include "engine/animation/animator.h"
#include "engine/animation/poses.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/mesh_view.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/collider_3d.h"
#include "engine/scene/scene.h"
#include "engine/services/json.h"
#include "games/motion/motion_player_controller.h"
#include "games/motion/pickups.h"
#include "games/motion/scenery_movers.h"

#include <fmt/format.h>

namespace scenes::motion {
namespace {

using engine::Object;
using engine::Vec3;
using namespace games::motion;

// A particle that leaves at the end of the burst's 0.1 seconds can live 1.1 more, which makes up
// these 1.2. Lengthen either and this has to follow, or the effect may end too early.
constexpr float burstSeconds = 1.2f;
constexpr float pieceRadius = 3.2f;
constexpr float hurtSeconds = 0.25f;
constexpr float pieceScale = 1.4f;
constexpr float propScale = 1.8f;  ///< Pick-ups and hazards are modelled small; the lane is wide.
constexpr float mainScale = 2.6f;  ///< The main pick-up stands out from afar.
constexpr float sceneryReach = 24; ///< Of the trigger that lets the sweeper find a piece of scenery.

// The callers look the prop up before they return a template, so a name missing from the look
// fails when the template is made and not at its first copy. The result points into look.props.
const Prop& propNamed(const MotionLook& look, const std::string& name) {
    const auto found = look.props.find(name);
    if (found == look.props.end())
        throw engine::JsonError(fmt::format("games/motion/{}.json: no model is called \"{}\"", look.key, name));
    return found->second;
}

engine::Template burst(const std::vector<engine::Color>& palette, int count) {
    // The palette is captured by value, so the effect does not depend on the caller's vector.
    return {"Burst", [palette, count](Object& made) {
                auto& particles = made.add<engine::ParticleEmitter>();
                particles.burst = count;
                particles.duration = 0.1f;
                // Up and over the piece, which would hide a burst at its own height.
                particles.shape = engine::ParticleEmitter::Shape::Cone;
                particles.spread = 55;
                particles.radius = 2;
                particles.speed = {18, 34};
                particles.size = {1.4f, 2.6f};
                particles.lifetime = {0.6f, 1.1f};
                particles.gravity = {0, -30, 0};
                particles.palette = palette;
            }};
}

// A zero in the prop means no motion component, so a still prop carries just its mesh. The child
// is returned so that callers can animate or hide the model without touching the root.
Object& looks(Object& parent, const Prop& prop, float scale) {
    Object& shown = parent.createChild("Look");
    shown.setLocalScale(Vec3(scale));
    shown.add<engine::MeshView>(prop.mesh);
    if (prop.spin != 0)
        shown.add<RotateTransform>()._rotationSpeed = prop.spin;
    if (prop.bob != 0)
        shown.add<SineTranslator>()._translation = {0, prop.bob, 0};
    if (prop.rock != Vec3{}) {
        auto& rocking = shown.add<SineRotator>();
        rocking._rotation = prop.rock;
        rocking._speed = 3;
    }
    return shown;
}

std::vector<engine::AudioClip> sounds(const MotionLook& look, const char* kind) {
    // A look needs its own collect, chime and hit sounds, as its key is part of the clip's name.
    return {engine::AudioClip(fmt::format("motion/{}_{}", look.key, kind))};
}

} // namespace

engine::Template collectable(const MotionLook& look, const std::string& name, int index) {
    const Prop& prop = propNamed(look, name);
    return {name, [&look, &prop, index](Object& made) {
                // Index 0 is the main pick-up: a radius of 3 gives it a trigger of 3 * 2.6 = 7.8,
                // against 3 * 1.8 = 5.4 for the others. The root stays unscaled, so the radius is
                // multiplied by hand to keep pace with the mesh.
                const float scale = index == 0 ? mainScale : propScale;
                made.tag = "Collectable";
                made.add<engine::Collider3D>(engine::shapes::Sphere{prop.radius * scale}).isTrigger = true;
                Object& shown = looks(made, prop, scale);
                shown.add<engine::Animator>().addState(
                    {"Collect", 0.4f, false,
                     engine::poses::scale({{0, Vec3(1)}, {0.15f, Vec3(1.5f)}, {0.4f, Vec3(0.01f)}})});
                auto& pickup = made.add<Collectable>();
                pickup._collectableIndex = index;
                pickup._collectScore = prop.score;
                pickup.effect = burst(look.sparkle, index == 0 ? 28 : 10);
                pickup.effectDuration = burstSeconds;
                pickup.sounds = sounds(look, index == 0 ? "collect" : "chime");
            }};
}

engine::Template hazard(const MotionLook& look, const std::string& name) {
    const Prop& prop = propNamed(look, name);
    return {name, [&look, &prop](Object& made) {
                made.tag = "Hazard";
                made.add<engine::Collider3D>(engine::shapes::Sphere{prop.radius * propScale}).isTrigger = true;
                Object& shown = looks(made, prop, propScale);
                auto& danger = made.add<Hazard>();
                danger._collideScorePenalty = prop.score;
                danger.effect = burst(look.crash, 36);
                danger.effectDuration = burstSeconds;
                danger.sounds = sounds(look, "hit");
                // Lists the Look child and not the root, which holds the trigger and this
                // component.
                danger._hideOnCollide = {shown};
            }};
}

engine::Template scenery(const MotionLook& look) {
    return {"Scenery", [&look](Object& made) {
                made.tag = "Scenery";
                made.add<engine::MeshView>(look.scenery);
                made.add<engine::Collider3D>(engine::shapes::Sphere{sceneryReach}).isTrigger = true;
            }};
}

Object& piece(engine::Scene& scene, const MotionLook& look, bool playerTwo) {
    // Both pieces get the tag "Player", so it cannot tell them apart; the name and isPlayer2 do.
    Object& made = scene.create(playerTwo ? "Player2" : "Player");
    made.tag = "Player";
    made.add<engine::Collider3D>(engine::shapes::Sphere{pieceRadius}).isTrigger = true;
    auto& control = made.add<MotionPlayerController>();
    control.isPlayer2 = playerTwo;
    // The controller gets Body while the animator scales Look below it, so neither overwrites the
    // other's transform.
    Object& body = made.createChild("Body");
    control._playerBody = body;
    Object& shown = body.createChild("Look");
    shown.setLocalScale(Vec3(pieceScale));
    shown.add<engine::MeshView>(playerTwo ? look.pieceTwo : look.piece);
    shown.add<engine::Animator>()
        .addState({"Steady", 1, true, engine::poses::scale({{0, Vec3(pieceScale)}, {1, Vec3(pieceScale)}})})
        .addState({"Hurt", hurtSeconds, true,
                   engine::poses::scale(
                       {{0, Vec3(pieceScale)}, {0.5f, Vec3{1.15f, 0.8f, 1.15f} * pieceScale}, {1, Vec3(pieceScale)}})})
        .onFlag("Damaged", true, "Steady", "Hurt")
        .onFlag("Damaged", false, "Hurt", "Steady");
    // The shadow is given to the root and not to Body, so banking does not tilt it.
    if (!look.flies)
        engine::addBlobShadow(made, 4.5f, {0, 0.1f, 0});
    return made;
}

} // namespace scenes::motion
