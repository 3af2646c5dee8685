/*
 * Builds the runner's 3D world and joins its controllers. The strip, the camera and the piece are
 * created first, then given handles to one another, and the lanes come after them because the
 * obstacle manager needs all three. Tiles, obstacles, coins and sparks are described as templates,
 * whose functions fill an object each time one is built, so the managers can make more during
 * play. The strip's top lies at y 0, and the heights of the piece, the shadows and the water are
 * measured from there.
 */
#include "scenes/runner/runner_world.h"

#include "engine/animation/animator.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_view.h"
#include "engine/graphics/model.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics_3d.h"
#include "games/runner/obstacles_manager.h"
#include "games/runner/tetro_player_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/runner/runner_models.h"

#include <cmath>

namespace scenes::runner {
namespace {

using engine::Object;
using engine::Vec3;
using namespace games::runner;
namespace theme = kit::theme;

// These must agree with the mesh from tile(), since the collider is made from them and the strip
// is lowered by half the thickness.
constexpr float tileThickness = 0.5f, tileLength = 3.2f;
/// The piece's origin stands this high over the strip, so the probe below it reaches the tiles.
constexpr float pieceHeight = 0.3f;
// Shrinking stops short of zero, because a scale of zero has no inverse.
constexpr float shrunk = 0.01f, scaleSeconds = 0.35f;
constexpr Vec3 laneOrigin{26, 0, 0};
constexpr Vec3 cameraPlace{-7.5f, 4.4f, 0}, lookAt{2.5f, 0, 0};
/// Just under the strip, so that crates and coins slide on the water towards it rather than through the air.
constexpr float lagoonDepth = 0.9f;
/// Wide enough across the lanes that the gaps between them are narrower than the piece.
constexpr Vec3 obstacleSize{0.8f, 0.9f, 1.6f};

engine::Template tileTemplate() {
    // The mesh is built on the first call and shared by every tile. Being static, it needs no
    // capture in the function below.
    static const engine::SharedMesh mesh = tile();
    return {"Ground", [](Object& ground) {
                ground.add<engine::MeshView>(mesh);
                ground.add<engine::Collider3D>(engine::shapes::Box{{tileLength, tileThickness, 1}});
                // Added before the animator's states, since the event at the end of ScaleSmaller
                // is bound to this controller.
                auto& end = ground.add<GroundController>();
                auto& animator = ground.add<engine::Animator>();
                animator.addState({"Idle", scaleSeconds, false, engine::poses::scale({{0, Vec3(1)}, {1, Vec3(1)}})});
                // The event time equals the state's length, so OnAnimationEnd is called once the
                // tile has shrunk and not while it is still visible at size. The other two states
                // report nothing.
                animator.addState({.name = "ScaleSmaller",
                                   .length = scaleSeconds,
                                   .pose = engine::poses::scale({{0, Vec3(1)}, {1, Vec3(shrunk)}}),
                                   .events = {{scaleSeconds, engine::bind(end, &GroundController::OnAnimationEnd)}}});
                animator.addState({.name = "ScaleBigger",
                                   .length = scaleSeconds,
                                   .pose = engine::poses::scale({{0, Vec3(shrunk)}, {1, Vec3(1)}})});
            }};
}

// The mesh is captured by value, so the template keeps it alive and can be built from repeatedly.
engine::Template obstacle(const char* name, engine::SharedMesh mesh) {
    return {name, [mesh = std::move(mesh)](Object& made) {
                made.tag = "Obstacle";
                made.add<engine::MeshView>(mesh);
                // The offset is half the height of 0.9, which puts the bottom of the box on the
                // object's origin. Crates, barriers and boulders share this one box, whatever the
                // shape of their mesh.
                made.add<engine::Collider3D>(engine::shapes::Box{obstacleSize}).offset = {0, 0.45f, 0};
                engine::addBlobShadow(made, 0.85f, {0, 0.01f, 0});
                made.add<ObstacleController>();
            }};
}

engine::Template coinTemplate() {
    static const engine::SharedMesh mesh = coin();
    return {"Coin", [](Object& made) {
                made.tag = "Item";
                // The spinning mesh has an object of its own, so the collider and the shadow on
                // the parent don't turn with it. The collider's offset repeats the height of 0.65
                // and must change with it.
                Object& face = made.createChild("Face", {0, 0.65f, 0});
                face.add<engine::MeshView>(mesh);
                face.add<engine::Animator>().addState(
                    {"Spin", 1.2f, true, engine::poses::rotation({{0, {}}, {1, {0, 360, 0}}})});
                made.add<engine::Collider3D>(engine::shapes::Sphere{0.4f}).offset = {0, 0.65f, 0};
                made.require<engine::Collider3D>().isTrigger = true;
                engine::addBlobShadow(made, 0.35f, {0, 0.01f, 0});
                made.add<ItemController>();
            }};
}

engine::Template sparkle() {
    return {"Sparkle", [](Object& made) {
                auto& sparks = made.add<engine::ParticleEmitter>();
                // Nothing bursts when the emitter is made; it waits until it is told to play.
                sparks.playOnStart = false;
                sparks.burst = 24;
                sparks.lifetime = {0.3f, 0.5f};
                sparks.speed = {2, 4};
                sparks.gravity = {0, -4, 0};
                sparks.palette = {theme::highlight, engine::colors::white};
            }};
}

GroundManager& strip(engine::Scene& scene) {
    Object& holder = scene.create("Strip");
    // Lowered by 0.25, half the thickness, so that the upper face lies at y 0.
    Object& centre = holder.createChild("CentreGround", {0, -tileThickness / 2, 0});
    const engine::Template ground = tileTemplate();
    // The first tile is built into the existing centre object, and the same template then goes to
    // the manager, so later tiles match it in mesh, collider and animation.
    ground.build(centre);
    auto& manager = holder.add<GroundManager>();
    manager.firstGround = centre;
    manager.tile = ground;
    manager.parentObject = holder;
    return manager;
}

TetroPlayerController& piece(engine::Scene& scene, GroundManager& ground) {
    Object& made = scene.create("Runner", {0, pieceHeight, 0});
    made.tag = "Player";
    // Undoes the parent's height: 0.3 - 0.3 puts the figure's feet on the strip at y 0, while the
    // piece's own origin stays raised.
    made.createChild("Figure", {0, -pieceHeight, 0}).add<engine::MeshView>(runner());
    engine::addBlobShadow(made, 0.4f, {0, 0.01f - pieceHeight, 0});
    made.add<engine::Collider3D>(engine::shapes::Sphere{0.32f}).isTrigger = true;
    // Kinematic, so the controller moves the piece and physics forces don't. Together with the
    // trigger collider it notices contacts without being pushed by them.
    made.add<engine::Body3D>().setKinematic(true);
    auto& player = made.add<TetroPlayerController>();
    player.groundManager = ground;
    player.particle = sparkle();
    return player;
}

void lanes(engine::Scene& scene, GroundManager& ground, TetroPlayerController& player, CameraController& camera) {
    Object& origin = scene.create("Lanes", laneOrigin);
    origin.tag = ObstaclesManager::tag;
    auto& manager = origin.add<ObstaclesManager>();
    manager.groundManager = ground;
    manager.playerController = player;
    manager.cameraController = camera;
    // The manager is handed its own object here, the one that stands at laneOrigin.
    manager.obstaclesManager = origin;
    manager.arrayObstacles = {obstacle("Crate", crate()), obstacle("Barrier", barrier()),
                              obstacle("Boulder", boulder())};
    manager.item = coinTemplate();
    manager.itemFrequency = 0.45f;
}

/// Islets with palms all round, since the view turns.
void lagoon(engine::Scene& scene) {
    Object& water = scene.create("Lagoon", {0, -lagoonDepth, 0});
    water.add<engine::MeshView>(engine::Model().plane({400, 400}, engine::Color::hex(0x4FB3C8)));
    // Raised by 0.01, because crests lying in the same plane as the water would flicker.
    water.createChild("LagoonLife", {0, 0.01f, 0}).add<engine::MeshView>(lagoonLife());
    const engine::SharedMesh boat = sailboat();
    // The first entry spells out std::pair so that the loop can deduce the list's type; the others
    // convert to it. Places are given at y 0 and lowered to the water when the boat is created.
    for (const auto& [at, heading] : {std::pair{Vec3{34, 0, 15}, 20.0f},
                                      {Vec3{-18, 0, 30}, 200.0f},
                                      {Vec3{26, 0, -32}, 120.0f},
                                      {Vec3{-30, 0, -20}, 300.0f}}) {
        Object& made = scene.create("Sailboat", at - Vec3{0, lagoonDepth, 0});
        made.setLocalRotation(engine::fromEuler({0, heading, 0}));
        made.add<engine::MeshView>(boat);
    }
    const engine::SharedMesh island = islet(), tree = palm();
    constexpr int islets = 10;
    for (int index = 0; index < islets; ++index) {
        // Ten islets stand 36 degrees apart, at distances that repeat as 22, 28 and 34. Index 1
        // gets 28 at 36 degrees, which is about x 22.7, z 16.5, with y at 1 - 0.9 = 0.1.
        const float angle = 2 * glm::pi<float>() * static_cast<float>(index) / islets;
        const float distance = 22 + 6 * static_cast<float>(index % 3);
        const Vec3 at{distance * std::cos(angle), 1 - lagoonDepth, distance * std::sin(angle)};
        scene.create("Islet", at).add<engine::MeshView>(island);
        scene.create("Palm", at + Vec3{0.6f, 0.8f, -0.4f}).add<engine::MeshView>(tree);
        // Every second islet gets another palm, so ten islets carry fifteen.
        if (index % 2 == 0)
            scene.create("Palm", at + Vec3{-1, 0.6f, 1}).add<engine::MeshView>(tree);
    }
}

CameraController& view(engine::Scene& scene) {
    engine::Camera& camera = kit::camera3D(scene, cameraPlace, lookAt, 55);
    auto& air = camera.object().add<engine::Environment>();
    air.sky.enabled = true;
    air.sky.top = engine::Color::hex(0x3E8EDB);
    // The fog takes the sky's horizon colour, so distant things fade into the sky instead of
    // standing out against it.
    air.fog = {true, air.sky.horizon, 30, 90};
    // Starts at the very point the camera is aimed at, so the two agree from the first frame.
    Object& target = scene.create("CameraTarget", lookAt);
    auto& turns = scene.create("CameraTurns").add<CameraController>();
    turns.cam = camera;
    turns.target = target;
    turns.colors = {engine::Color::hex(0xDCEFFA), engine::Color::hex(0xFDE8D0), engine::Color::hex(0xE4F5E1)};
    return turns;
}

} // namespace

// The returned references point to components that belong to the scene, so they hold only as long
// as those objects exist.
World world(engine::Scene& scene) {
    GroundManager& ground = strip(scene);
    CameraController& camera = view(scene);
    TetroPlayerController& player = piece(scene, ground);
    player.cameraController = camera;
    ground.cameraController = camera;
    camera.playerController = player;
    lanes(scene, ground, player, camera);
    lagoon(scene);
    return {ground, camera};
}

} // namespace scenes::runner
