/*
 * Registers the catch game's four scenes by name and builds two of them here, the menu and the
 * choice of difficulty. The menu's buttons call EggMenu directly, while each difficulty card hands
 * it the stored word of its own entry. The difficulty page leads back by scene name, so that name
 * has to match the one in the catalogue.
 */
#include "scenes/catch/catch_scenes.h"

#include "games/catch/catch_items.h"
#include "scenes/games/score_tables.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using games::catcher::EggMenu;
using kit::Object;
namespace theme = kit::theme;
namespace type = kit::type;

constexpr engine::Color meadow = engine::Color::hex(0x1F6F4A);

struct Difficulty {
    const char* stored = ""; ///< What the game reads, in every language.
    kit::Words title, note;
    float pictureSize = 0;
};

void buildCatchMenu(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "CatchTitle", EggMenu::quit);
    kit::music(scene, "catch/menu");
    Object& hero = kit::card(page.body, {0, 0, 760, 576});
    kit::picture(hero, "catch/tile", {0, 0, 760, 440});
    kit::text(hero, "CatchPitch", type::body.top(), {theme::margin, 460, 696, 96});

    Object& side = kit::column(page.body, {784, 0, 432, 576});
    kit::primaryButton(side, "PlayGame", EggMenu::startGame, {0, 0, 0, 120});
    kit::button(side, "HighScores", EggMenu::highScores, {0, 0, 0, theme::touch + 16});
    Object& rules = kit::card(side, {0, 0, 0, 0});
    rules.require<engine::Area>().grow = 1;
    // Rows repeat every 88 units. Each text starts 4 above its picture and is 8 taller, so both
    // share a centre: 32 + 28 and 28 + 32 are both 60.
    kit::picture(rules, "catch/coin_gold", {theme::margin, 32, 56, 56});
    kit::text(rules, "CatchRuleCoin", type::note.in(theme::text), {104, 28, 304, 64});
    kit::picture(rules, "catch/weight", {theme::margin, 120, 56, 56});
    kit::text(rules, "CatchRuleWeight", type::note.in(theme::text), {104, 116, 304, 64});
    kit::picture(rules, "catch/magnet", {theme::margin, 208, 56, 56});
    kit::text(rules, "CatchRuleMagnet", type::note.in(theme::text), {104, 204, 304, 64});
}

void buildCatchDifficulty(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "CatchDifficulty", kit::open("EggMenu"));
    kit::music(scene, "catch/menu");
    const std::array choices{Difficulty{"easy", "CatchEasy", "CatchEasyNote", 220},
                             Difficulty{"medium", "CatchMedium", "CatchMediumNote", 176},
                             Difficulty{"hard", "CatchHard", "CatchHardNote", 140}};
    Object& row = kit::row(page.body, {0, 24, 1216, 520});
    for (const Difficulty& choice : choices) {
        Object& card = kit::box(row, meadow, {0, 0, 0, 520}, theme::cardRadius).object();
        card.name = choice.title.name;
        const float side = choice.pictureSize;
        // Three cards of 389 leave 49 of the row's 1216 for the gaps. The square is centred in
        // that width and its foot stays on the bar at 300: a side of 220 gives x 84.5 and y 80.
        kit::picture(card, "catch/chick", {(389 - side) / 2, 300 - side, side, side});
        kit::box(card, engine::Color::hex(0x17583A), {24, 300, 341, 8}, 4);
        kit::text(card, choice.title, type::title.centred(), {24, 344, 341, 56});
        kit::text(card, choice.note, type::note.centred().in(theme::text), {24, 404, 341, 80});
        // The closure owns a copy of the word, since `choice` refers to a local array that is gone
        // once the page is built.
        kit::makeButton(card, [stored = std::string(choice.stored)] { EggMenu::DifficultyBtn(stored); });
    }
}

} // namespace

void addCatchScenes(engine::Scenes& catalogue) {
    catalogue.add("EggMenu", buildCatchMenu);
    catalogue.add("EggDifficulty", buildCatchDifficulty);
    catalogue.add("EggGame", buildCatchGame);
    catalogue.add("EggHighScore", buildCatchScores);
}

} // namespace scenes
