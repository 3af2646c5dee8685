/*
 * Builds the tab where a test's difficulty is chosen and the test started. Each card shows a range
 * with a target of that level's size and passes its difficulty to a shared chooser. The start
 * button also carries the launcher component, which gets the catalogue's static and dynamic tests.
 * The button comes first, because the chooser is given its object at the end.
 */
#include "scenes/kit/option_card.h"
#include "scenes/menu/menu_tabs.h"
#include "training/menus/choose_difficulty_btn.h"
#include "training/menus/launch.h"

namespace scenes {
namespace {

using engine::bind;
using engine::Object;
using training::ChooseDifficultyBtn;
namespace theme = kit::theme;
namespace type = kit::type;

constexpr float cardWidth = 368;
// This array and the next are indexed by level without a check, so each needs an entry for every
// one of the training::difficultyCount levels.
constexpr std::array levelColors{theme::accent, theme::highlight, theme::danger};
constexpr std::array targetSizes{156.0f, 112.0f, 72.0f};

/// The board's range with a target of the level's size.
void levelPicture(Object& card, std::size_t level) {
    // The range is centred in the card: (368 - 232) / 2 = 68. Every radius is half the size, which
    // turns the boxes into circles.
    constexpr float size = 232, ball = 26;
    Object& range = kit::box(card, theme::background, {(cardWidth - size) / 2, 32, size, size}, size / 2).object();
    const float target = targetSizes[level];
    // The target is drawn twice in one place, as a faint filling and then as an outline of 5. The
    // ball comes last, so that it lies on top.
    kit::box(range, levelColors[level].withAlpha(0.16f), kit::middle(range, target, target), target / 2);
    kit::box(range, levelColors[level], kit::middle(range, target, target), target / 2).outline = 5;
    kit::box(range, theme::highlight, kit::middle(range, ball, ball), ball / 2);
}

ChooseDifficultyBtn& levelCards(Object& card) {
    // Three cards of 368 take 1104 of the 1152, which leaves 24 for each of the two gaps.
    Object& row = kit::row(card, {theme::margin, 112, 1152, 432});
    auto& chooser = row.add<ChooseDifficultyBtn>();
    // The list must exist before the loop, since each card joins it when it is made.
    chooser.buttons = row.add<core::RadioButtonsList>();
    for (std::size_t level = 0; level < training::difficultyCount; ++level) {
        const std::string key = training::difficultyNames[level];
        // The index is cast straight to the enum, so difficultyNames must keep the enum's order.
        const auto difficulty = static_cast<core::MasterManager::difficultyEnum>(level);
        Object& option = kit::optionCard(row, *chooser.buttons, key, {},
                                         bind(chooser, &ChooseDifficultyBtn::chooseDifficulty, difficulty));
        levelPicture(option, level);
        kit::text(option, key, type::title.centred(), {24, 280, cardWidth - 48, 52});
        kit::text(option, key + "LevelNote", type::note.centred().top(), {24, 338, cardWidth - 48, 84});
    }
    return chooser;
}

training::StartTrainingBtn& startTestButton(Object& card, training::StartTestManager& tests) {
    auto& button = kit::primaryButton(card, "StartTest", bind(tests, &training::StartTestManager::StartTest),
                                      {816, 24, cardWidth, theme::touch});
    // A second action on the same click, besides StartTest.
    button.clicked.add(training::SetTestTrainingTaskTitles::clear);
    auto& launcher = button.object().add<training::StartTrainingBtn>();
    launcher.setOriginalPos();
    launcher.ResetBtns();
    return launcher;
}

} // namespace

void buildDifficultyTab(Object& pane, training::TabManager& tabs, training::StartTestManager& tests,
                        const training::TaskCatalogue& catalogue) {
    Object& card = kit::card(pane, kit::inside(pane));
    kit::backButton(card, bind(tabs, &training::TabManager::backToPreviousTab));
    kit::text(card, "ChooseDifficulty", type::heading, {116, 24, 676, theme::touch});
    // The launcher has to be stored first, as the next lines go through this handle.
    tests.launcher = startTestButton(card, tests);
    tests.launcher->testTaskStatic = catalogue.staticTests;
    tests.launcher->testTaskDynamic = catalogue.dynamicTests;
    // The launcher sits on the start button's own object, so this hands the chooser the button
    // itself.
    levelCards(card).startBtn = tests.launcher->object();
}

} // namespace scenes
