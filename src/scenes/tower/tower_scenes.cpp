/*
 * Builds the tower game's menu, play and high-score scenes and registers each builder under its
 * scene's name. The menu's buttons call functions of TowerMenu, and the high-score scene is given
 * an action that opens the menu again. The play scene joins two halves built elsewhere: the frame
 * that holds the HUD, and the world that holds the rules object.
 */
#include "scenes/tower/tower_scenes.h"

#include "games/tower/tower_hud.h"
#include "games/tower/tower_menu.h"
#include "scenes/games/play_frame.h"
#include "scenes/games/score_tables.h"
#include "scenes/tower/tower_world.h"

namespace scenes {
namespace {

using games::TowerMenu;
using kit::Object;
namespace theme = kit::theme;

constexpr engine::Color sky = engine::Color::hex(0x1B1340);
constexpr const char* pointsPrefix = "TowerHighScorePoints";
constexpr const char* namesPrefix = "TowerHighScoreName";

void buildTowerMenu(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "Tower", TowerMenu::quit);
    page.screen.add<TowerMenu>();
    Object& card = kit::card(page.body, kit::inside(page.body));
    kit::picture(card, "tower/menu", {24, 24, 640, 528});
    kit::text(card, "TowerMenuTitle", kit::type::title, {712, 72, 456, 112});
    kit::text(card, "TowerMenuNote", kit::type::body.top().in(theme::secondary), {712, 196, 456, 150});
    kit::primaryButton(card, "PlayGame", TowerMenu::startGame, {712, 368, 456, 80});
    kit::button(card, "HighScores", TowerMenu::highScores, {712, 472, 456, theme::touch});
}

void buildTowerGame(engine::Scene& scene) {
    // The lens takes half of the view's height, so 10 shows 20 world units from bottom to top, the
    // span the floors and walls are laid out for.
    kit::camera2D(scene, sky).lens.halfHeight = tower::viewHalfHeight;
    const PlayFrame frame = playFrame(scene, {.music = "tower/theme", .activity = "tower"});
    games::TowerGameManager& manager = tower::buildTowerWorld(scene);

    // The points and the timer go on the manager's own object, and their labels come from the HUD,
    // so both the world and the frame must exist before this step.
    Object& rules = manager.object();
    rules.add<games::Points>().label = hudValue(frame, "TowerPoints");
    rules.add<games::TowerTimer>().label = hudValue(frame, "GameTime");

    manager.tutorialDialog = kit::tutorial(frame.screen, {"TowerTutorialTitle", "tower/tutorial", "TowerTutorialText"},
                                           engine::bind(manager, &games::TowerGameManager::closeTutorial));
}

void buildTowerHighScore(engine::Scene& scene) {
    buildTowerScores(scene, pointsPrefix, namesPrefix, kit::open(TowerMenu::menuScene));
}

} // namespace

// Scene names are taken from the game's classes rather than written out, so the menu is registered
// under the same constant that the high-score scene opens.
void addTowerScenes(engine::Scenes& catalogue) {
    catalogue.add(TowerMenu::menuScene, buildTowerMenu);
    catalogue.add(TowerMenu::gameScene, buildTowerGame);
    catalogue.add(games::TowerKeys::scene, buildTowerHighScore);
}

} // namespace scenes
