/*
 * Builds the crafts that fly through the pipe as nested objects: a root with the player component,
 * two levels that can turn, then a body held off the centre line. The body carries the trigger,
 * the collision component, trails, explosions and model, so a turn above it takes them round the
 * tube together. Both crafts come from the same helpers and are then tied to their player
 * component and the pipe chain; the first also gets a shield.
 */
#include "scenes/pipe/pipe_craft.h"

#include "engine/graphics/mesh_view.h"
#include "engine/graphics/model.h"
#include "engine/physics/collider_3d.h"
#include "games/pipe/avatar.h"
#include "scenes/pipe/pipe_looks.h"

namespace scenes::pipe_craft {
namespace {

using engine::Object;
using engine::Vec3;
using namespace games::pipe;
namespace theme = kit::theme;

constexpr float flyingHeight = 0.58f; ///< From the centre line, on a tube of radius 1.
constexpr float touchRadius = 0.18f;
constexpr float craftScale = 0.75f;
// The shadow sits at 0.58 - 1 + 0.03 = -0.39 from the body, so 0.97 from the centre line: just
// inside the wall, where the two surfaces do not coincide.
constexpr float tubeRadius = 1, shadowRadius = 0.2f, shadowLift = 0.03f;
// One craft starts at 28 and the other at -28, so their centres are 2 * 0.58 * sin 28, about 0.54,
// apart. Two triggers of radius 0.18 need 0.36 to stay clear of each other.
constexpr float sideBySide = 28; ///< Degrees round the tube from the floor, with two crafts.

// Refers to objects that belong to the scene, so it is for use while building and not for keeping.
struct CraftParts {
    Object& holder;
    Object& body;
    Object& ufo;
};

CraftParts parts(engine::Scene& scene, const std::string& name, engine::Color hull, float startAngle) {
    Object& root = scene.create(name);
    Object& holder = root.createChild("Rotater");
    Object& offset = holder.createChild("Seat");
    // The start angle goes on Seat, so Rotater begins unturned and its own turns add to this one.
    offset.setLocalRotation(engine::turnAbout(engine::axis::right, startAngle));
    Object& body = offset.createChild(name + "Body", {0, -flyingHeight, 0});
    body.layer = craftLayer;
    body.add<engine::Collider3D>(engine::shapes::Sphere{touchRadius}).isTrigger = true;
    // The wall lies below the craft in its own frame, wherever it is round the tube, so its shadow goes with it.
    Object& shadow = body.createChild("Shadow", {0, flyingHeight - tubeRadius + shadowLift, 0});
    // Static, so one disc and one material, made at the first call, serve both crafts and later
    // scenes.
    static const engine::SharedMesh spot =
        engine::Model().sides(16).cylinder(shadowRadius, 0.004f, engine::colors::black);
    static const engine::SharedMaterial soft =
        engine::makeMaterial({.color = engine::colors::black.withAlpha(0.28f), .unlit = true, .transparent = true});
    shadow.add<engine::MeshView>(spot, soft);
    Object& ufo = body.createChild("Ufo");
    ufo.add<engine::MeshView>(pipe_looks::craft(hull));
    ufo.setLocalScale(engine::Vec3(craftScale));
    return {holder, body, ufo};
}

engine::Trail& trail(Object& body, float side, engine::Color color) {
    auto& made = body.createChild("Trail", {-0.05f, 0.07f, side}).add<engine::Trail>();
    made.lifetime = 0.35f;
    made.width = 0.05f;
    made.color = color;
    return made;
}

engine::ParticleEmitter& blast(Object& explosions, std::vector<engine::Color> palette, float speed) {
    auto& made = explosions.createChild("Explosion").add<engine::ParticleEmitter>();
    // Keeps the explosion from going off as the scene opens; it waits for other code to start it.
    made.playOnStart = false;
    made.burst = 50;
    made.duration = 0.2f;
    made.lifetime = {0.6f, 1.2f};
    made.speed = {speed / 2, speed};
    made.drag = 2;
    made.size = {0.08f, 0.18f};
    made.palette = std::move(palette);
    return made;
}

// Avatar and AvatarPlayer2 must both keep the field names used here, since the same body is
// compiled for each.
template <class Collider>
Collider& collider(CraftParts& craft, engine::Color hull) {
    auto& made = craft.body.add<Collider>();
    made.trail1 = trail(craft.body, 0.28f, hull.withAlpha(0.7f));
    made.trail2 = trail(craft.body, -0.28f, hull.withAlpha(0.7f));
    Object& explosions = craft.body.createChild("Explosions");
    made.explosions = explosions;
    made.explosion1 = blast(explosions, {theme::highlight, theme::danger, engine::colors::white}, 3);
    made.explosion2 = blast(explosions, {hull, theme::line}, 1.5f);
    made.crashSound = engine::AudioClip("pipe/crash");
    return made;
}

void shield(Object& body) {
    Object& bubble = body.createChild("Shield", {0, 0.1f, 0});
    auto& power = bubble.add<PowerUp_Shield>();
    auto& glow = bubble.add<engine::ParticleEmitter>();
    glow.playOnStart = false;
    // Copied once, so a later change to secondsToCancel does not alter how long the glow plays.
    glow.duration = power.secondsToCancel;
    glow.rate = 40;
    glow.radius = 0.3f;
    glow.speed = {0.1f, 0.3f};
    glow.lifetime = {0.3f, 0.5f};
    // Lets the particles travel with the craft instead of staying behind in the tube.
    glow.worldSpace = false;
    glow.palette = {theme::highlight, engine::colors::white};
    power.effect = glow;
}

} // namespace

Player& firstCraft(engine::Scene& scene, PipeSystem& chain, bool twoPlayers) {
    const engine::Color hull = theme::highlight;
    CraftParts craft = parts(scene, "Player", hull, twoPlayers ? sideBySide : 0);
    auto& avatar = collider<Avatar>(craft, hull);
    avatar.shieldSound = engine::AudioClip("pipe/shield");
    avatar.smashSound = engine::AudioClip("pipe/smash");
    shield(craft.body);
    auto& player = craft.holder.parent()->add<Player>();
    player.pipeSystem = chain;
    player.ufo = craft.ufo;
    // The chain must already hang under its parent by now, here and in secondCraft.
    player.pipeWorld = chain.object().parent();
    player.avatar = avatar;
    // Player and avatar refer to each other, so this link has to wait until both exist.
    avatar.player = player;
    return player;
}

PipePlayer2& secondCraft(engine::Scene& scene, PipeSystem& chain) {
    const engine::Color hull = theme::series;
    CraftParts craft = parts(scene, "Player2", hull, -sideBySide);
    auto& avatar = collider<AvatarPlayer2>(craft, hull);
    auto& player = craft.holder.parent()->add<PipePlayer2>();
    player.pipeSystem = chain;
    player.ufo = craft.ufo;
    player.pipeWorld = chain.object().parent();
    avatar.player = player;
    return player;
}

WhiteFlash& whiteFlash(kit::Object& screen) {
    // Clear to begin with, so the box can cover the screen without hiding it.
    auto& image = kit::box(screen, engine::colors::clear, kit::inside(screen));
    image.object().name = "WhiteFlash";
    return image.object().add<WhiteFlash>();
}

} // namespace scenes::pipe_craft
