/*
 * Lays out the screen where a player picks a direction for a motion game, and enters that menu and
 * the three games in the scene catalogue. A choice starts play through MotionGamesMenuManager with
 * the direction alone; nothing here tells it which game is meant. The games share one builder and
 * differ by the look handed to it.
 */
#include "core/navigation/master_manager.h"
#include "core/navigation/scenes_strings.h"
#include "games/motion/motion_games_menu_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/motion/motion_scenes.h"

namespace scenes {
namespace {

using games::motion::MotionGamesMenuManager;
using kit::Object;
namespace theme = kit::theme;
namespace type = kit::type;

struct Direction {
    kit::Words title, note;
    const char* picture;
    kit::Action start;
};

void buildMotionGamesMenu(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "MotionChooseDirection", core::MasterManager::quitToMainMenu);
    page.screen.add<MotionGamesMenuManager>();
    const Direction choices[]{
        {"MotionHorizontal", "MotionHorizontalNote", "motion/horizontal", MotionGamesMenuManager::startGameHorizontal},
        {"MotionVertical", "MotionVerticalNote", "motion/vertical", MotionGamesMenuManager::startGameVertical}};
    Object& row = kit::row(page.body, {0, 24, 1216, 540});
    for (const Direction& choice : choices) {
        Object& card = kit::card(row, {0, 0, 0, 540});
        card.name = choice.title.name;
        // Centres a 300-wide picture in a card taken to be 596 wide: (596 - 300) / 2 = 148. Two
        // such cards leave 24 of the row's 1216, so a third choice would need new numbers here and
        // in the texts.
        kit::picture(card, choice.picture, {(596 - 300) / 2.0f, 40, 300, 300});
        kit::text(card, choice.title, type::title.centred(), {theme::margin, 360, 532, 56});
        kit::text(card, choice.note, type::note.centred().in(theme::secondary), {theme::margin, 420, 532, 80});
        kit::makeButton(card, choice.start);
    }
}

void buildRiver(engine::Scene& scene) {
    buildMotionGame(scene, motion::riverLook());
}
void buildSky(engine::Scene& scene) {
    buildMotionGame(scene, motion::skyLook());
}
void buildSnow(engine::Scene& scene) {
    buildMotionGame(scene, motion::snowLook());
}

} // namespace

void addMotionScenes(engine::Scenes& catalogue) {
    catalogue.add(core::ScenesStrings::MotionGamesMenu, buildMotionGamesMenu);
    catalogue.add("MotionRiver", buildRiver);
    catalogue.add("MotionSky", buildSky);
    catalogue.add("MotionSnow", buildSnow);
}

} // namespace scenes
