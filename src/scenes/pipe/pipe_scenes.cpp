/*
 * Assembles the pipe flight out of a camera with fog, the chain of pipes, one or two crafts with
 * their readouts, the menu and the tutorial. addPipeScenes() registers two scenes that both run
 * buildPipe() and differ only in the number of players. The order in buildPipe() matters: the
 * crafts need the chain, the readouts need the crafts, and the menu is joined to the crafts in
 * both directions once all of them exist. What is added to the screen later lies on top.
 */
#include "scenes/pipe/pipe_scenes.h"

#include "core/navigation/basic_functions.h"
#include "core/navigation/scenes_strings.h"
#include "core/ui/pause.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_view.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics_3d.h"
#include "games/pipe/avatar.h"
#include "games/pipe/pipe_menu.h"
#include "games/pipe/pipe_player.h"
#include "scenes/games/play_frame.h"
#include "scenes/games/score_tables.h"
#include "scenes/pipe/pipe_craft.h"
#include "scenes/pipe/pipe_looks.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Vec3;
using namespace games::pipe;
namespace theme = kit::theme;

// Serves as both background and fog colour. If the two differed, the far end of the tube would
// stand out against the background instead of fading into it.
constexpr engine::Color tunnelAir = engine::Color::hex(0x0B1424);

/// The tutorial shows on the first flight of the app's run.
bool seenTutorial = false;

void air(engine::Scene& scene) {
    engine::Camera& camera = kit::camera3D(scene, {-1.5f, 0.2f, 0}, {3, -0.5f, 0}, 66);
    camera.background = tunnelAir;
    // The tube's radius is only 1, so its walls pass close to the lens, and a near plane further
    // out would cut into them.
    camera.lens.nearClip = 0.05f;
    camera.lens.farClip = 60;
    auto& environment = camera.object().add<engine::Environment>();
    // The fog is complete at 28, well before the far plane at 60, so pipes are never seen being
    // cut off in the distance.
    environment.fog = {.enabled = true, .color = tunnelAir, .start = 6, .end = 28};
    environment.lighting.sunDirection = {1, -0.3f, 0.2f};
    environment.lighting.skyAmbient = {0.72f, 0.74f, 0.8f};
    environment.lighting.groundAmbient = {0.58f, 0.56f, 0.6f};
}

PipeSystem& tube(engine::Scene& scene) {
    Object& world = scene.create("PipeWorld");
    auto& chain = world.createChild("PipeSystem").add<PipeSystem>();
    chain.pipePrefabs = pipe_looks::worlds();
    return chain;
}

// The second craft takes text keys of its own, so that the two players' figures can be told apart.
// The readout sits on the craft's object and is also linked from the craft.
void hud(const PlayFrame& frame, Craft& craft, bool second) {
    // Wide enough for "Player 2" and a word in every language; four still fit between Back and Pause.
    constexpr float width = 240;
    auto& readout = craft.object().add<HUD>();
    readout.distanceLabel = hudValue(frame, second ? "PipeDistance2" : "PipeDistance", width);
    readout.velocityLabel = hudValue(frame, second ? "PipeSpeed2" : "PipeSpeed", width);
    craft.hud = readout;
}

MainMenu& overlay(const PlayFrame& frame) {
    constexpr float figuresWidth = 300, tableWidth = 440, height = 5 * 56;
    const kit::Dialog dialog =
        kit::dialog(frame.screen, "PipeMenu", "PipeTitle", {figuresWidth + theme::gap + tableWidth, height});
    dialog.root.setActive(true);
    auto& menu = dialog.root.add<MainMenu>();
    menu.bestSound = engine::AudioClip("pipe/best");

    // The four lines take 32 + 100 + 32 + 56 = 220 of the height of 280, which leaves 60 for the
    // three gaps between them.
    Object& figures = kit::column(dialog.body, {0, 0, figuresWidth, height}, theme::smallGap);
    kit::text(figures, "PipeScore", kit::type::label.centred(), {0, 0, figuresWidth, 32});
    menu.scoreLabel = kit::text(figures, kit::literal("0"), kit::type::huge.centred().in(theme::highlight),
                                {0, 0, figuresWidth, 100});
    kit::text(figures, "PipeNextFlight", kit::type::label.centred(), {0, 0, figuresWidth, 32});
    menu.countDownText =
        kit::text(figures, kit::literal("5"), kit::type::figure.centred().in(theme::accent), {0, 0, figuresWidth, 56});

    auto& table = pipeScores(dialog.body, {figuresWidth + theme::gap, 0, tableWidth, height});
    table.highScorePrefPoints = "PipeScore";
    table.highScorePrefName = "PipeName";
    menu.highScore = table;

    // Holds a handle rather than a reference and tests it on each press, so a press after the menu
    // is gone does nothing.
    kit::primaryButton(dialog.actions, "PipeFlyNow", [handle = engine::Handle(menu)] {
        if (handle)
            handle->StartCountDown(0);
    });
    return menu;
}

void tutorial(const PlayFrame& frame) {
    // Reads the old value and sets the flag in one step: the first call gets false and goes on,
    // later ones get true and return. The flag belongs to the process, so the one-player and
    // two-player scenes share it.
    if (std::exchange(seenTutorial, true))
        return;
    Object& shown = kit::tutorial(frame.screen, {"PipeTutorialTitle", "pipe/tutorial", "PipeTutorialText"},
                                  core::BasicFunctions::Unpause);
    shown.setActive(true);
    shown.add<core::PauseGame>();
}

} // namespace

void buildPipe(engine::Scene& scene, bool twoPlayers) {
    air(scene);
    // A setting of the shared physics world, not of this scene; building the scene again just sets
    // the same pair again.
    engine::physics3D().setLayersCollide(pipe_craft::craftLayer, pipe_craft::craftLayer, false);
    PipeSystem& chain = tube(scene);
    const PlayFrame frame = playFrame(scene, {.music = "pipe/theme", .activity = "pipe"});
    Object& screen = frame.screen;

    Player& first = pipe_craft::firstCraft(scene, chain, twoPlayers);
    hud(frame, first, false);
    // Made before the menu, so that the menu lies over the flash.
    first.flash = pipe_craft::whiteFlash(screen);
    // Stays null with one player, and then menu.player2 is left as it was.
    PipePlayer2* second = twoPlayers ? &pipe_craft::secondCraft(scene, chain) : nullptr;
    if (second)
        hud(frame, *second, true);

    MainMenu& menu = overlay(frame);
    menu.player = first;
    first.mainMenu = menu;
    if (second) {
        menu.player2 = *second;
        second->mainMenu = menu;
    }
    // Comes last so that it covers the menu, which is already up.
    tutorial(frame);
}

void addPipeScenes(engine::Scenes& catalogue) {
    catalogue.add(core::ScenesStrings::Pipe, [](engine::Scene& scene) { buildPipe(scene, false); });
    catalogue.add(core::ScenesStrings::Pipe2Players, [](engine::Scene& scene) { buildPipe(scene, true); });
}

} // namespace scenes
