/*
 * Fills the tests pane with two radio groups on the left, for the kind of test and the footing,
 * and two ways to start on the right. The groups are handed to StartTestManager as Mode and Feet,
 * so a choice lives in the radio buttons themselves. The upper start card goes on to the choice of
 * difficulty, while the lower one starts a fixed list of static tests and is given neither group.
 */
#include "scenes/kit/option_card.h"
#include "scenes/menu/menu_tabs.h"
#include "scenes/results/dashboard_views.h"
#include "training/menus/launch.h"

namespace scenes {
namespace {

using engine::bind;
using engine::Object;
using training::MainMenuManager;
namespace theme = kit::theme;
namespace type = kit::type;

// The key serves as card name, as title and as the stem of the note, so "Static" needs a text
// "StaticTestNote" too. The cards get the values 0 and 1 in this order.
core::RadioButtonsList& kindChoice(Object& card) {
    kit::text(card, "ChooseTest", type::heading, {theme::margin, 20, 636, 44});
    Object& row = kit::row(card, {theme::margin, 80, 636, 208}, theme::smallGap);
    auto& group = row.add<core::RadioButtonsList>();
    for (const auto& [key, icon] : {std::pair{"Static", "icons/target"}, {"Dynamic", "icons/orbit"}}) {
        Object& option = kit::optionCard(row, group, key, {});
        kit::picture(option, icon, {22, 20, 64, 64}, theme::accent);
        kit::text(option, key, type::heading, {24, 92, 270, 40});
        kit::text(option, std::string(key) + "TestNote", type::small.top(), {24, 136, 270, 60});
    }
    // Pressed once the list is full, so the group starts with one choice made.
    group.rbtns.front()->setBtnDown();
    return group;
}

// Radio values follow the footing index and only the place on screen changes at the end: three
// cards made as 0, 1, 2 show as 2, 0, 1. Code that reads rbtns still finds footing 0 at the front.
core::RadioButtonsList& footingChoice(Object& card) {
    kit::text(card, "ChooseFooting", type::heading, {theme::margin, 312, 636, 44});
    Object& row = kit::row(card, {theme::margin, 372, 636, 172}, theme::smallGap);
    auto& group = row.add<core::RadioButtonsList>();
    for (std::size_t footing = 0; footing < training::footingCount; ++footing) {
        Object& option = kit::optionCard(row, group, records::footingKeys[footing], {});
        kit::picture(option, footingIcons[footing], {58, 24, 84, 84}, footingColors[footing]);
        kit::text(option, records::footingKeys[footing], type::label.centred(), {10, 116, 181, 40});
    }
    group.rbtns.front()->setBtnDown();
    // Left, both, right, as the feet stand.
    group.rbtns.back()->object().setSiblingIndex(0);
    return group;
}

void targetPreview(Object& card) {
    constexpr float size = 176;
    Object& range = kit::box(card, theme::background, {(492 - size) / 2, 116, size, size}, size / 2).object();
    auto& circle = kit::box(range, theme::accent, kit::middle(range, 96, 96), size / 2);
    circle.outline = 4;
    kit::box(range, theme::highlight, kit::middle(range, 24, 24), 12);
}

void startCard(Object& card, MainMenuManager& menu) {
    kit::text(card, "BalanceTest", type::heading, {theme::margin, 20, 428, 44});
    kit::text(card, "BalanceTestNote", type::note.top(), {theme::margin, 68, 428, 32});
    targetPreview(card);
    kit::primaryButton(card, "ChooseLevel", bind(menu, &MainMenuManager::goToDifficultySelection, true),
                       {theme::margin, 308, 428, 76});
}

void screeningCard(Object& pane, const training::TaskCatalogue& catalogue) {
    auto& screening = pane.add<training::CustomTraining>();
    // staticTests is read as runs of difficultyCount entries, one run for each footing, and the
    // first entry of each run is taken; at() throws if the table is shorter.
    for (std::size_t footing = 0; footing < training::footingCount; ++footing)
        screening.customTasks.push_back(catalogue.staticTests.at(footing * training::difficultyCount));
    auto& card = kit::menuCard(pane, {"clipboard", theme::series, "ThreeStanceTest", "ThreeStanceTestNote"},
                               bind(screening, &training::CustomTraining::startCustom), {724, 432, 492, 144});
    card.clicked.add(training::SetTestTrainingTaskTitles::clear);
}

} // namespace

void buildTestsTab(Object& pane, MainMenuManager& menu, training::StartTestManager& tests,
                   const training::TaskCatalogue& catalogue) {
    Object& choices = kit::card(pane, {0, 0, 700, 576});
    tests.Mode = kindChoice(choices);
    tests.Feet = footingChoice(choices);
    startCard(kit::card(pane, {724, 0, 492, 408}), menu);
    screeningCard(pane, catalogue);
}

} // namespace scenes
