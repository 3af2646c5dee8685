/*
 * Assembles the lane runner scene: the services, the world, the play frame with its live figures,
 * the end panel and the tutorial. The world and the TetroUIManager need each other, so both are
 * built first and then joined by handles in both directions. Two small components work at run
 * time: one opens the tutorial on the first start, the other copies score, best and coins into the
 * end panel. The scene is registered under its name as a build function, which creates its objects
 * afresh whenever it runs.
 */
#include "scenes/runner/runner_scenes.h"

#include "core/navigation/basic_functions.h"
#include "core/navigation/scenes_strings.h"
#include "core/ui/pause.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_view.h"
#include "games/runner/camera_controller.h"
#include "games/runner/ground_manager.h"
#include "games/runner/obstacles_manager.h"
#include "games/runner/runner_services.h"
#include "games/runner/tetro_player_controller.h"
#include "games/runner/tetro_ui_manager.h"
#include "scenes/games/play_frame.h"
#include "scenes/runner/runner_world.h"

namespace scenes {
namespace {

using engine::Object;
using namespace games::runner;
namespace theme = kit::theme;

/// Shows the tutorial the first time in a run, with the game held still behind it.
class RunnerTutorial : public engine::Component {
public:
    engine::Handle<Object> dialog;

    void onStart() override {
        // The flag lives outside the scene, so a replay that builds the scene again finds it set
        // and goes straight to the game. Without a dialog the flag stays untouched.
        if (laneRunnerTutorialSeen || !dialog)
            return;
        laneRunnerTutorialSeen = true;
        dialog->setActive(true);
    }
};

/// Keeps the end panel's figures up to date.
class RunnerResult : public engine::Component {
public:
    engine::Handle<engine::Text> score, best, coins;

    void onLateUpdate() override {
        // Instance is looked up anew on each update, and a missing manager or text leaves the
        // figure as it was.
        if (const ScoreManager* scores = ScoreManager::Instance.get()) {
            if (score)
                score->text = std::to_string(scores->Score);
            if (best)
                best->text = std::to_string(scores->HighScore);
        }
        if (coins && CoinManager::Instance)
            coins->text = std::to_string(CoinManager::Instance->Coins);
    }
};

Sound sound(const char* clip) {
    return {engine::AudioClip(clip)};
}

/// The three services; a replay brings copies that give way to those already running.
void services(engine::Scene& scene) {
    scene.create("CoinManager").add<CoinManager>();
    scene.create("ScoreManager").add<ScoreManager>();
    auto& sounds = scene.create("SoundManager").add<SoundManager>();
    sounds.hitButton = sound("ui/click");
    sounds.click = sound("ui/click");
    sounds.hitItem = sound("runner/coin");
    sounds.cameraRotate = sound("runner/turn");
    sounds.createGround = sound("runner/shrink");
    sounds.scaleGround = sound("runner/shrink");
    sounds.playerHitObstacle = sound("runner/hit");
    sounds.gameOver = sound("runner/fall");
}

void endScreen(const PlayFrame& frame, TetroUIManager& screen) {
    const EndPanel end = endPanel(frame.screen, "RunnerGameOver", engine::bind(screen, &TetroUIManager::ReplayButton));
    // The handle named replayButton takes the panel's root, so what the manager does to it affects
    // the whole end panel and not just a button.
    screen.replayButton = end.root;
    auto& result = end.root.add<RunnerResult>();
    result.score = endFigure(end, "RunnerScore");
    result.best = endFigure(end, "RunnerBest");
    result.coins = endFigure(end, "RunnerCoins");
    endCup(end);
    const engine::Action toggle = engine::bind(screen, &TetroUIManager::SoundClick);
    constexpr float sideWidth = 440;
    // Both sound buttons share this place, flush with the right edge of the 440 wide side, and the
    // same toggle action. They would cover each other if shown together, so the manager gets a
    // handle to each.
    const kit::Place corner{sideWidth - theme::touch, 0, theme::touch, theme::touch};
    screen.muteButton = kit::iconButton(end.side, "SoundOff", "muted", toggle, corner).object();
    screen.unMuteButton = kit::iconButton(end.side, "SoundOn", "sound", toggle, corner).object();
}

} // namespace

// The world must come before the screen's wiring, which takes the ground and the camera from it,
// and endScreen needs the TetroUIManager to exist because its buttons bind to it.
void buildLaneRunner(engine::Scene& scene) {
    services(scene);
    const runner::World world = runner::world(scene);

    const PlayFrame frame = playFrame(scene, {.music = "runner/theme", .activity = "runner"});
    auto& screen = frame.screen.add<TetroUIManager>();
    screen.score = hudValue(frame, "RunnerScore");
    screen.bestScore = hudValue(frame, "RunnerBest");
    screen.gold = hudValue(frame, "RunnerCoins");
    endScreen(frame, screen);

    screen.groundManager = world.ground;
    screen.cameraController = world.camera;
    world.ground.UIManager = screen;
    world.camera.UIManager = screen;

    Object& tutorial = kit::tutorial(frame.screen, {"RunnerTutorialTitle", "runner/tutorial", "RunnerTutorialText"},
                                     [] { core::BasicFunctions::Unpause(); });
    // Pairs with the Unpause action handed to the dialog above: taking out either one would break
    // the hold on the game while the tutorial is read.
    tutorial.add<core::PauseGame>();
    // Sits on the screen, outside the dialog that it switches on.
    frame.screen.add<RunnerTutorial>().dialog = tutorial;
}

void addRunnerScenes(engine::Scenes& catalogue) {
    catalogue.add(core::ScenesStrings::LaneRunner, buildLaneRunner);
}

} // namespace scenes
