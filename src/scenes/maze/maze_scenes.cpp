/*
 * Builds the maze's scenes: level choice, play, the two results and the pause screen. They share
 * no objects and hand over through stored settings: the level choice writes the level and a zero
 * score, and the results read the level to tell whether another one follows. In the play scene the
 * world is built first, because the HUD component sits on the manager's object and the buttons are
 * bound to it. The catalogue entries at the end give each scene its name.
 */
#include "scenes/maze/maze_scenes.h"

#include "core/navigation/master_manager.h"
#include "core/settings/launch_keys.h"
#include "core/texts/text.h"
#include "engine/services/settings.h"
#include "games/maze/maze_scenes.h"
#include "games/scores/clock_text.h"
#include "scenes/games/play_frame.h"
#include "scenes/maze/maze_world.h"

namespace scenes {
namespace {

using games::MazeManager;
using games::MazeScenes;
using kit::Object;
namespace theme = kit::theme;

constexpr engine::Color table = engine::Color::hex(0x1F2A1E);
constexpr int levelColumns = 5;

/// The level and the time of the level in the HUD, and the pause button in a free ride only.
class MazeHud : public engine::Component {
public:
    engine::Handle<engine::Text> level, time;
    // May stay unset, since onStart checks it; level and time must both be set.
    engine::Handle<Object> pause;

    // Decided once at the start, so a later change of isFreeRide neither shows nor hides the
    // button.
    void onStart() override {
        if (pause && MazeManager::instance)
            pause->setActive(MazeManager::instance->isFreeRide);
    }
    void onUpdate() override {
        if (!MazeManager::instance)
            return;
        const MazeManager& maze = *MazeManager::instance;
        // Levels count from 0 inside and from 1 on the screen: currentLevel 2 of 10 levels reads
        // "3 / 10".
        level->text = std::to_string(maze.currentLevel + 1) + " / " + std::to_string(maze.levels.size());
        time->text = games::minutesAndSeconds(maze.elapsed());
    }
};

// Takes the level's index from 0. The settings are written before the scene changes, so that the
// new scene can already find them, and the score goes back to 0 so that an earlier run does not
// count.
void startAt(int level) {
    auto& stored = engine::settings();
    stored.setInt(core::LaunchKeys::level, level);
    stored.setFloat(core::LaunchKeys::score, 0);
    core::MasterManager::changeScene(MazeScenes::maze);
}

void buildMazeSelect(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "TiltMaze", core::MasterManager::quitToMainMenu);
    Object& intro = kit::card(page.body, {0, 0, 440, 576});
    kit::picture(intro, "maze/select", {24, 24, 392, 260});
    kit::text(intro, "MazeSelectNote", kit::type::body.top().in(theme::secondary), {24, 304, 392, 120});
    // Opens the maze without writing any setting, so the stored level and score stay as they are,
    // unlike with startAt.
    kit::primaryButton(intro, "PlayGame", kit::open(MazeScenes::maze), {24, 488, 392, 64});

    Object& levels = kit::card(page.body, {464, 0, 752, 576});
    kit::text(levels, "MazeChooseLevel", kit::type::heading, {32, 24, 688, 48});
    // Five buttons of 124 take 620 of the 688, which leaves 17 for each of the four gaps. Three
    // rows of 128 take 384 of the 448; a fourth would need 512 and run over, so this place suits
    // up to 15 levels.
    Object& grid = kit::grid(levels, levelColumns, {32, 96, 688, 448}, theme::smallGap);
    const int count = static_cast<int>(games::loadMazeLevels().size());
    // The level is captured by value, because the action runs long after the loop has ended. The
    // label is literal, since a number is no text key.
    for (int level = 0; level < count; ++level)
        kit::button(grid, kit::literal(std::to_string(level + 1)), [level] { startAt(level); }, {0, 0, 124, 128});
}

void buildMaze(engine::Scene& scene) {
    kit::camera2D(scene, table);
    // The frame gets no pause of its own: the maze adds its own button below, which MazeHud hides
    // outside a free ride.
    const PlayFrame frame = playFrame(scene, {.music = "maze/theme", .activity = "maze", .pausable = false});
    MazeManager& manager = maze::buildMazeWorld(scene);

    auto& hud = manager.object().add<MazeHud>();
    hud.level = hudValue(frame, "MazeLevel");
    hud.time = hudValue(frame, "GameTime");
    hud.pause = kit::iconButton(frame.screen, "Pause", "pause", engine::bind(manager, &MazeManager::Pause),
                                {1184, 24, theme::touch, theme::touch})
                    .object();
    kit::iconButton(frame.screen, "MazeLevels", "list", MazeManager::startTest, {1104, 24, theme::touch, theme::touch});
    // The manager keeps the dialog's handle and also gets the call when it closes.
    manager.tutorialDialog = kit::tutorial(frame.screen, {"MazeTutorialTitle", "maze/tutorial", "MazeTutorialText"},
                                           engine::bind(manager, &MazeManager::closeTutorial));
}

// Serves two scenes: wellDone is true after a single level and false at the end of the world.
void buildResult(engine::Scene& scene, bool wellDone) {
    const kit::Page page = kit::page(scene, "TiltMaze", core::MasterManager::quitToMainMenu);
    auto& result = page.screen.add<games::MazeWorldEnd>();
    const int reached = engine::settings().getInt(core::LaunchKeys::level);
    // Level indexes run from 0, so a stored level equal to the count means that none is left. With
    // 10 levels, 9 still offers the next one and 10 shows the cup. At the world's end the stored
    // level does not matter.
    const bool allDone = !wellDone || reached >= static_cast<int>(games::loadMazeLevels().size());

    Object& card = kit::card(page.body, kit::middle(page.body, 880, 520));
    kit::picture(card, allDone ? "games/cup" : "maze/well_done", {40, 110, 300, 250});
    kit::text(card, allDone ? "MazeAllDone" : "MazeLevelDone", kit::type::title, {380, 40, 460, 64});
    // The cards are made without values here; the component on the screen gets their handles.
    result.LevelTime = kit::statCard(card, "MazeLevelTime", {380, 128, 220, 150});
    result.TotalTime = kit::statCard(card, "MazeTotalTime", {620, 128, 220, 150});
    if (wellDone)
        kit::text(card, allDone ? "MazeAgainSoon" : "MazeNextSoon", kit::type::note, {380, 300, 460, 48});
    // Only the label depends on allDone. The action is the same in both cases, so nextScene has to
    // find out by itself where to go.
    kit::primaryButton(card, allDone ? "MazeAgain" : "MazeNext", games::MazeWorldEnd::nextScene, {380, 400, 460, 80});
}

void buildPause(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "PauseTitle", core::MasterManager::quitToMainMenu);
    Object& card = kit::card(page.body, kit::middle(page.body, 640, 420));
    kit::picture(card, "maze/select", {140, 32, 360, 200});
    kit::text(card, "MazePausedNote", kit::type::body.centred(), {32, 244, 576, 40});
    kit::button(card, "MazeLevels", kit::open(MazeScenes::select), {32, 316, 280, 72});
    // Resuming opens the maze scene by name, just as the play button of the level choice does, and
    // passes nothing along.
    kit::primaryButton(card, "PauseResume", kit::open(MazeScenes::maze), {328, 316, 280, 72});
}

} // namespace

void addMazeScenes(engine::Scenes& catalogue) {
    catalogue.add(MazeScenes::select, buildMazeSelect);
    catalogue.add(MazeScenes::maze, buildMaze);
    // A catalogue entry takes a function of the scene alone, so the lambdas fix the second
    // argument.
    catalogue.add(MazeScenes::wellDone, [](engine::Scene& scene) { buildResult(scene, true); });
    catalogue.add(MazeScenes::worldEnd, [](engine::Scene& scene) { buildResult(scene, false); });
    catalogue.add(MazeScenes::pause, buildPause);
}

} // namespace scenes
