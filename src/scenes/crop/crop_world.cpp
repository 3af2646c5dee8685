/*
 * Builds the farm in 3D: camera and sky, the recipes for what is planted during play, the ground
 * in view at the start, and the board with its two sickles. The recipes are Template builders kept
 * in TemplateHolder, and the starting ground is made from them too, so its strips roll like the
 * rest. cropWorld fixes the order, since the ground needs the recipes and the sickles need the
 * camera's Shake. World z runs away from the camera, down the lanes.
 */
#include "scenes/crop/crop_world.h"

#include <utility>

#include "engine/animation/grow_in.h"
#include "engine/animation/shake.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_view.h"
#include "engine/graphics/model.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/collider_3d.h"
#include "games/crop/board_view.h"
#include "games/crop/crop_hud.h"
#include "games/crop/proc_gen.h"
#include "games/crop/sickle_reach.h"
#include "games/crop/sickles.h"
#include "games/crop/states.h"
#include "scenes/crop/crop_models.h"
#include "scenes/kit/screens.h"

namespace scenes::crop {
namespace {

using engine::Color;
namespace colors = engine::colors;
using engine::Object;
using engine::Template;
using engine::Vec3;
using namespace games::crop;

// From camera to target the view drops 4.6 over a distance of 23.5, about 11 degrees downwards.
constexpr Vec3 cameraAt{0, 5.2f, -15.5f}, cameraLooksAt{0, 0.6f, 8};
constexpr float fieldOfView = 50;
constexpr Vec3 boardAt{0, 0.4f, ProcGen::playerRealPos};

Object& meshChild(Object& parent, const engine::SharedMesh& mesh, std::string name = "Model") {
    Object& child = parent.createChild(std::move(name));
    child.add<engine::MeshView>(mesh);
    return child;
}

// The emitter does not play by itself: it waits to be triggered and then throws count particles.
// maxParticles equals count, so a second burst within the lifetime of up to 0.9 has to share that
// limit with particles still alive.
engine::ParticleEmitter& burst(Object& parent, std::string name, std::vector<Color> palette, int count,
                               Vec3 at = {0, 0.8f, 0}) {
    auto& emitter = parent.createChild(std::move(name), at).add<engine::ParticleEmitter>();
    emitter.playOnStart = false;
    emitter.burst = count;
    emitter.duration = 0.1f;
    emitter.shape = engine::ParticleEmitter::Shape::Sphere;
    emitter.radius = 0.3f;
    emitter.speed = {1.5f, 4};
    emitter.gravity = {0, -6, 0};
    emitter.lifetime = {0.4f, 0.9f};
    emitter.size = {0.12f, 0.24f};
    emitter.palette = std::move(palette);
    emitter.maxParticles = static_cast<std::size_t>(count);
    return emitter;
}

/// What every planted thing does: roll towards the player and go once it has passed.
void rolls(Object& object, bool scenery = false) {
    object.add<MoveWorldToHero>();
    if (scenery)
        object.add<DestroyGrassOnInvisible>();
    else
        object.add<DestroyOnInvisible>();
}

Template crop(const std::string& tag, const engine::SharedMesh& mesh, Vec3 box, const std::vector<Color>& chaff) {
    // The captures are copies because the recipe is kept and run after the palettes in
    // fillTemplates are gone. The tag serves both as the recipe's name and as the object's tag.
    return {tag, [tag, mesh, box, chaff](Object& object) {
                object.tag = tag;
                meshChild(object, mesh, "Stalks");
                meshChild(object, models::stubble(), "Stubble");
                object.add<engine::GrowIn>();
                auto& collider = object.add<engine::Collider3D>(engine::shapes::Box{box});
                // Raises the box by half its height so that it stands on the object's base: wheat,
                // 1.6 high, gets an offset of 0.8 and spans 0 to 1.6.
                collider.offset = {0, box.y / 2, 0};
                collider.isTrigger = true;
                burst(object, "Chaff", chaff, 14, {0, 1.1f, 0});
                object.add<CountPassed>();
                rolls(object);
            }};
}

// The recipes made here differ in name but share the obstacle tag. A shadow of 0 means that no
// blob is added at all.
Template obstacle(std::string name, const engine::SharedMesh& mesh, Vec3 box, float shadow) {
    return {std::move(name), [mesh, box, shadow](Object& object) {
                object.tag = tags::obstacle;
                meshChild(object, mesh);
                if (shadow > 0)
                    engine::addBlobShadow(object, shadow, {0, 0.02f, 0});
                object.add<engine::GrowIn>();
                auto& collider = object.add<engine::Collider3D>(engine::shapes::Box{box});
                collider.offset = {0, box.y / 2, 0};
                collider.isTrigger = true;
                burst(object, "Dust", {Color::hex(0xD8C8A8), Color::hex(0xA9B4BE), Color::hex(0xFFFFFF)}, 18);
                rolls(object);
            }};
}

Template scenery(std::string name, const engine::SharedMesh& mesh, float shadow = 0) {
    return {std::move(name), [mesh, shadow](Object& object) {
                meshChild(object, mesh);
                if (shadow > 0)
                    engine::addBlobShadow(object, shadow, {0, 0.02f, 0});
                rolls(object, true);
            }};
}

void fillTemplates(TemplateHolder& templates) {
    const std::vector gold{Color::hex(0xF6D36B), Color::hex(0xE9B949), Color::hex(0xFFF1C1)};
    const std::vector green{Color::hex(0x8BCB6A), Color::hex(0xF5C842), Color::hex(0x57B560)};
    templates.wheat = crop(tags::wheat, models::wheat(), {0.8f, 1.6f, 0.8f}, gold);
    templates.corn = crop(tags::corn, models::corn(), {0.8f, 2.2f, 0.8f}, green);
    // The ground leaves the scenery flag off, so it is removed by the same component as crops and
    // obstacles.
    templates.groundBump = {"Ground", [](Object& object) {
                                meshChild(object, models::groundStrip());
                                rolls(object);
                            }};
    templates.grassRow = scenery("Meadow", models::meadow());
    templates.barn = scenery("Barn", models::barn());
    templates.sheep1 = scenery("Sheep", models::sheep(), 0.8f);
    templates.sheep2 = scenery("Sheep", models::lyingSheep(), 0.8f);
    templates.rock = obstacle("Rock", models::rock(), {1.4f, 1.1f, 1.8f}, 1);
    templates.mossyRock = obstacle("MossyRock", models::mossyRock(), {1.6f, 1.2f, 1.8f}, 1);
    templates.longRock = obstacle("LongRock", models::longRock(), {1.6f, 1.2f, 3.8f}, 0);
    templates.wagon = obstacle("Wagon", models::wagon(), {1.8f, 1.6f, 3.4f}, 0);
    templates.combo = obstacle("Combo", models::combo(), {1.6f, 1.2f, 5.6f}, 0);
    templates.manyRocks = obstacle("ManyRocks", models::manyRocks(), {1.4f, 1.1f, 9.6f}, 0);
}

engine::Shake& addSky(engine::Scene& scene) {
    engine::Camera& camera = kit::camera3D(scene, cameraAt, cameraLooksAt, fieldOfView);
    auto& environment = camera.object().add<engine::Environment>();
    environment.sky = {true, Color::hex(0x57A9E8), Color::hex(0xD7ECF7)};
    // The fog takes the horizon's colour, so distant things fade into the sky. It has to be set
    // after the sky, whose value it reads.
    environment.fog = {true, environment.sky.horizon, 60, 320};
    environment.lighting.sunDirection = {-0.35f, -0.85f, 0.4f};
    return camera.object().add<engine::Shake>();
}

Object& made(engine::Scene& scene, const Template& recipe, Vec3 at) {
    Object& object = scene.create(recipe.name, at);
    recipe.build(object);
    return object;
}

/// The ground that lies in view when the scene opens; the field adds more ahead as it rolls.
void addStartingField(engine::Scene& scene, const TemplateHolder& templates, const Tuning& tuning) {
    scene.create("Hills").add<engine::MeshView>(models::hills());
    // Far enough for the haze to soften it, near enough to stay a sun.
    auto& sun =
        scene.create("Sun", {-98, 33, 150}).add<engine::MeshView>(engine::Model().sides(28).sphere(8, colors::white));
    sun.material = engine::makeMaterial({.color = Color::hex(0xFFF1B8), .unlit = true});
    // Starts two strips behind the origin: with a length of 8, z runs -16, -8, 0 and so on, and a
    // strip that falls exactly on groundBumpLastPos is still laid. Both unit lengths must be above
    // 0, or these loops would never end.
    for (float z = -2 * tuning.groundBumpUnitLength; z <= tuning.groundBumpLastPos; z += tuning.groundBumpUnitLength)
        for (const float lane : {tuning.rightLaneXPos, tuning.leftLaneXPos})
            made(scene, templates.groundBump, {lane, 0, z});
    for (float z = 0; z <= tuning.grassLastPos; z += tuning.grassUnitLength)
        made(scene, templates.grassRow, {0, -1.7f, z});
}

Object& addSickle(Object& board, std::string name, SickleID::ID id, Vec3 at, float yaw) {
    Object& sickle = board.createChild(std::move(name), at);
    sickle.rotate({0, yaw, 0});
    sickle.add<SickleID>().id = id;
    // SickleReach is given the blade child, while the collider sits on the sickle itself, so
    // moving the blade alone does not move what the sickle can touch.
    sickle.add<SickleReach>().blade = meshChild(sickle, models::sickle(), "Blade");
    burst(sickle, "Sparks", {Color::hex(0xFFD166), Color::hex(0xFF9F43), Color::hex(0xFFFFFF)}, 16, {0.5f, 0, 0});
    burst(sickle, "Splinters", {Color::hex(0xE3E8EE), Color::hex(0xFFD166), Color::hex(0x97A3AE)}, 24, {0.4f, 0.5f, 0});
    auto& collider = sickle.add<engine::Collider3D>(engine::shapes::Box{{1.4f, 2.2f, 1.2f}});
    // Shifts the box along the blade: it covers x from -0.1 to 1.3 and y from -0.2 to 2, so nearly
    // all of it lies on the side the blade reaches to.
    collider.offset = {0.6f, 0.9f, 0};
    collider.isTrigger = true;
    sickle.add<SickleTakeHit>().scrapeSound = "crop/scrape";
    auto& contacts = sickle.add<SickleDetectCollisions>();
    contacts.audioSource = sickle.add<engine::AudioSource>();
    contacts.trimSound = "crop/reap";
    contacts.bangSound = "crop/bang";
    sickle.add<SickleReap>();
    return sickle;
}

} // namespace

CropWorld cropWorld(engine::Scene& scene, Object& game) {
    engine::Shake& camera = addSky(scene);
    auto& templates = game.add<TemplateHolder>();
    fillTemplates(templates);
    auto& field = game.add<ProcGen>();
    field.allWheat = scene.create("Wheat");
    field.allCorn = scene.create("Corn");
    field.allRightGround = scene.create("RightGround");
    field.allLeftGround = scene.create("LeftGround");
    field.allDeco = scene.create("Scenery");
    field.allObs = scene.create("Obstacles");
    addStartingField(scene, templates, Tuning{});

    Object& stand = scene.create("BoardStand", boardAt);
    // Turning the stand turns everything the board carries. The left sickle, with a yaw of 0,
    // therefore points its blade along world -x, and the right one, with 180 more, completes a
    // full turn and points along +x.
    stand.rotate({0, 180, 0});
    // The stand is 0.4 up, so an offset of -0.38 lays the shadow at 0.02, the same height as under
    // the rocks and sheep.
    engine::addBlobShadow(stand, 1.5f, {0, -0.38f, 0}, 0.3f);
    Object& board = stand.createChild("Vimo");
    meshChild(board, models::board());
    auto& look = board.add<VimoSwitcher>();
    // Both fields take meshes, whatever their names say.
    look.vimoTexture = models::board();
    look.vimoFootTexture = models::boardWithFeet();
    board.add<TiltBoard>();
    auto& sickles = board.add<ShowSicklesOnAngle>();
    // The sickles start at positions read from ShowSicklesOnAngle, so that component has to be on
    // the board first.
    Object& right = addSickle(board, "RightSickle", SickleID::ID::RightSickle, sickles.targetRightIn, 180);
    Object& left = addSickle(board, "LeftSickle", SickleID::ID::LeftSickle, sickles.targetLeftIn, 0);
    sickles.rightSickle = right;
    sickles.leftSickle = left;
    for (Object* sickle : {&right, &left})
        sickle->require<SickleTakeHit>().mainCamera = camera;
    // Right and left have the same type, so swapping them here would compile without a word.
    return {board, right, left, camera};
}

} // namespace scenes::crop
