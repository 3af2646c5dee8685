/*
 * Builds the whole scene of one motion game from a MotionLook, whose key also picks the JSON data,
 * the music, the tutorial picture and the text keys. The game manager is made first, since the
 * camera, world, players and HUD built after it are stored in its fields. Pieces appear far ahead
 * at spawnDepth, and a trigger behind the camera clears them away. A horizontal and a vertical
 * setup are both made and share one scenery spawner.
 */
#include "core/navigation/basic_functions.h"
#include "core/navigation/master_manager.h"
#include "core/ui/pause.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_view.h"
#include "engine/physics/collider_3d.h"
#include "engine/ui/area.h"
#include "games/motion/camera_moves.h"
#include "games/motion/game_manager.h"
#include "games/motion/motion_hud.h"
#include "games/motion/motion_player_controller.h"
#include "games/motion/scenery_movers.h"
#include "games/motion/template_spawner.h"
#include "scenes/games/play_frame.h"
#include "scenes/games/score_tables.h"
#include "scenes/kit/pause.h"
#include "scenes/motion/motion_hud_parts.h"
#include "scenes/motion/motion_props.h"
#include "scenes/motion/motion_scenes.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Vec3;
using namespace games::motion;
using motion::MotionLook;

// The world is large so that the stored starting speed, 100 units a second, is a calm pace.
constexpr float spawnDepth = 520;
constexpr float laneHalfWidth = 30;
constexpr float pieceHeight = 0.5f; ///< Just above the floor, where it has one.
constexpr float laneTop = 30;       ///< Of the vertical lane.
constexpr float flyingHeight = 40;  ///< How far above the fields a flying game's lane lies.
// floorLength has to match the length of the floor mesh in the looks, or the two pieces would gap
// or overlap.
constexpr float floorLength = 600, floorBehind = 120;
// A scenery patch 60 wide centred at 78 begins at 48, clear of the lane that ends at 30.
constexpr float sceneryGap = 70, sceneryOffset = 78;
// Behind both camera positions, which are at z -44 and -58.
constexpr float sweeperDepth = -70;
// A piece starting at 520 is 564 units ahead of the camera at z -44, past fogEnd, so it comes out
// of the fog instead of popping up.
constexpr float fogStart = 160, fogEnd = 560;

// Min and Max are children of the turned holder, so they are offsets along its own axes, not
// places in the world.
MinMaxTransformPair& pair(engine::Scene& scene, std::string name, Vec3 at, Vec3 angles, Vec3 min, Vec3 max) {
    Object& holder = scene.create(std::move(name), at);
    holder.setLocalRotation(engine::fromEuler(angles));
    holder.createChild("Min", min);
    holder.createChild("Max", max);
    return holder.add<MinMaxTransformPair>();
}

// Pieces spawn over the same width as the player moves, x from -30 to 30, so that they stay within
// reach. The camera swings only 8 to each side.
GameModeSetup horizontalSetup(engine::Scene& scene, SpawnerSetup scenery) {
    const Vec3 side{laneHalfWidth, 0, 0};
    const Vec3 lane{0, pieceHeight, 0};
    return {
        .orientationConfig = {pair(scene, "HorizontalPlayerBounds", lane, {}, -side, side),
                              pair(scene, "HorizontalCameraBounds", {0, 19, -44}, {15, 0, 0}, {-8, 0, 0}, {8, 0, 0}),
                              pair(scene, "HorizontalSpawnPositions", lane + Vec3{0, 0, spawnDepth}, {}, -side, side)},
        .spawnerSetups = {scenery},
        .hasFog = true};
}

// Here the lane is upright: player and pieces range from y 0.5 to 30 at x 0, and the camera goes
// about 5 up or down from 17.
GameModeSetup verticalSetup(engine::Scene& scene, SpawnerSetup scenery) {
    const Vec3 low{0, pieceHeight, 0}, high{0, laneTop, 0};
    return {.orientationConfig = {pair(scene, "VerticalPlayerBounds", {}, {}, low, high),
                                  pair(scene, "VerticalCameraBounds", {0, 17, -58}, {5, 0, 0}, {0, -5, 0}, {0, 5, 0}),
                                  pair(scene, "VerticalSpawnPositions", {0, 0, spawnDepth}, {}, low, high)},
            .spawnerSetups = {scenery},
            .hasFog = true};
}

// The shake sits on the holder and the following on the camera below it, so neither overwrites the
// other's movement. The camera must stay the first child, because buildMotionGame takes it with
// child(0).
Object& cameraRig(engine::Scene& scene, const MotionLook& look) {
    Object& holder = scene.create("CameraHolder");
    holder.add<ScreenShake>()._shakeAmount = 1.2f;
    engine::Camera& camera = kit::camera3D(scene, {}, {0, 0, 1});
    camera.lens.farClip = 900;
    camera.object().setParent(&holder, engine::Keep::LocalPlacement);
    camera.object().add<CameraTargetMover>();
    auto& air = camera.object().add<engine::Environment>();
    // The horizon colour is also the fog's, so distant things fade into the sky.
    air.sky = {true, look.skyTop, look.horizon};
    air.fog = {true, look.horizon, fogStart, fogEnd};
    return holder;
}

Object& mover(engine::Scene& scene, std::string name) {
    Object& made = scene.create(std::move(name));
    made.add<GameMover>();
    return made;
}

SpawnerSetup world(engine::Scene& scene, const MotionLook& look) {
    // In a flying game only the ground and scenery sink by 40; the lane keeps its height. The
    // front floor piece covers z -120 to 480 and the back one 480 to 1080.
    const float floorHeight = look.flies ? -flyingHeight : 0;
    Object& floor = scene.create("Floor");
    auto& leapfrog = floor.add<SwapGameMover>();
    // The front piece reaches behind the camera, so the floor never shows its edge.
    leapfrog.front = floor.createChild("FloorFront", {0, floorHeight, floorLength / 2 - floorBehind});
    leapfrog.back = floor.createChild("FloorBack", {0, floorHeight, floorLength * 1.5f - floorBehind});
    for (const auto& part : {leapfrog.front, leapfrog.back})
        part->add<engine::MeshView>(look.floor);

    Object& sides = scene.create("Scenery");
    auto& spawner = sides.add<SpawnGameMover>();
    spawner._distanceBetweenSpawns = sceneryGap;
    spawner.spawner = sides.add<TemplateSpawner>();
    spawner.spawner->templates = {motion::scenery(look)};
    spawner.leftSpawnPoint = scene.create("SceneryLeft", {-sceneryOffset, floorHeight, spawnDepth});
    spawner.rightSpawnPoint = scene.create("SceneryRight", {sceneryOffset, floorHeight, spawnDepth});

    // What passes the camera is swept away.
    Object& sweeper = scene.create("Sweeper", {0, 0, sweeperDepth});
    sweeper.add<engine::Collider3D>(engine::shapes::Box{{600, 400, 20}}).isTrigger = true;
    sweeper.add<ObjectDestroyer>();
    return {spawner, true, true};
}

GameManager& manager(engine::Scene& scene, const MotionLook& look) {
    const MotionGameData data = loadMotionGame("games/motion/" + look.key + ".json");
    Object& holder = scene.create("GameManager");
    holder.add<AudioManager>();
    auto& game = holder.add<GameManager>();
    game._gameName = data.gameName;
    game._playerHealth = data.playerHealth;
    game._spawnDensity = data.spawnDensity;
    game._altCollectableFillAmount = data.altCollectableFillAmount;
    game._altCollectableFillGap = data.altCollectableFillGap;
    game._levelConfigs = data.levels;
    game._levelupSound = engine::AudioClip("motion/level");

    // Each kind of piece gets its own moving track with a spawner on it.
    const auto spawner = [&](std::string name, auto templates) {
        Object& track = mover(scene, std::move(name));
        auto& made = track.add<TemplateSpawner>();
        made.templates = std::move(templates);
        return engine::Handle<TemplateSpawner>(made);
    };
    std::vector<engine::Template> collectables, extras, hazards;
    for (const std::string& name : data.collectables)
        collectables.push_back(motion::collectable(look, name, 0));
    for (const std::string& name : data.altCollectables)
        extras.push_back(motion::collectable(look, name, 1));
    for (const std::string& name : data.hazards)
        hazards.push_back(motion::hazard(look, name));
    game._collectableSpawner = spawner("Collectables", collectables);
    // Without extras the manager's alternative spawner stays unset.
    if (!extras.empty())
        game._altCollectableSpawner = spawner("Extras", extras);
    game._hazardSpawner = spawner("Hazards", hazards);
    return game;
}

/// The pause button and its dialog, which also tell the manager, so that the pieces rest while it is paused.
void pauseControl(const PlayFrame& frame, GameManager& game) {
    constexpr kit::Place pausePlace{1184, 24, kit::theme::touch, kit::theme::touch};
    // The pause ends before the scene is left, so that it does not carry over to the menu.
    const kit::Pause pause = kit::pauseButton(frame.screen, [] {
        core::BasicFunctions::Unpause();
        core::MasterManager::quitToMainMenu();
    });
    pause.button.area().place(pausePlace);
    pause.button.clicked.add(engine::bind(game, &GameManager::PauseGame, true));
    // With no child of that name, only the pausing side is connected.
    if (Object* resume = pause.dialog.root.findChild("PauseResume"))
        resume->require<engine::Button>().clicked.add(engine::bind(game, &GameManager::PauseGame, false));
}

} // namespace

void buildMotionGame(engine::Scene& scene, const MotionLook& look) {
    GameManager& game = manager(scene, look);
    Object& rig = cameraRig(scene, look);
    game._cameraHolder = rig;
    game.fog = rig.child(0);
    const SpawnerSetup scenery = world(scene, look);
    game._horizontalSetup = horizontalSetup(scene, scenery);
    game._verticalSetup = verticalSetup(scene, scenery);

    Object& one = motion::piece(scene, look, false);
    auto& control = one.require<MotionPlayerController>();
    // Only the first player's controller is given the camera target.
    control.cameraTarget = rig.child(0).require<CameraTargetMover>();
    game._playerController = control;
    // The second player is made in any case and merely switched off, so the manager has its
    // controller in both modes.
    Object& two = motion::piece(scene, look, true);
    game._2playerController = two.require<MotionPlayerController>();
    two.setActive(core::MasterManager::TwoPlayerModeEnabled);

    // pausable is off because pauseControl adds a pause button that also tells the manager.
    const PlayFrame frame =
        playFrame(scene, {.music = "motion/" + look.key, .activity = "motion_" + look.key, .pausable = false});
    pauseControl(frame, game);
    motion::hud(frame, game, look);
    Object& tutorial =
        kit::tutorial(frame.screen,
                      {kit::Words(motion::key(look, "TutorialTitle")), "motion/" + look.key + "_tutorial",
                       kit::Words(motion::key(look, "TutorialText"))},
                      core::BasicFunctions::Unpause);
    // The pause set here is lifted by the Unpause action given to the tutorial above.
    tutorial.add<core::PauseGame>();
    game.tutorialDialog = tutorial;
}

} // namespace scenes
