/*
 * Builds the main menu: a header, a bar of three tabs and four panes, one of them without a tab in
 * the bar. The logic components come first, because the header and the panes bind their actions to
 * them. Tabs are numbered in the order in which addTab is called, and that number is what a press
 * passes to the tab manager. The function at the end registers this menu and the scenes for
 * protocols and custom training.
 */
#include "scenes/menu/main_menu.h"

#include "scenes/custom/custom_scenes.h"
#include "scenes/kit/widgets.h"
#include "scenes/menu/menu_header.h"
#include "scenes/menu/menu_tabs.h"
#include "scenes/protocols/protocols_screen.h"

namespace scenes {
namespace {

using engine::Object;
using training::MainMenuManager;
using training::TabManager;
namespace theme = kit::theme;

constexpr float barInset = 6;
// What is left of the bar after the inset at both ends, shared by the three tabs that have a
// title.
constexpr float tabWidth = (headerMiddle.width - 2 * barInset) / 3;

TabManager& tabBar(Object& screen) {
    Object& object = kit::holder(screen, "Tabs");
    object.tag = "tabsManager";
    kit::box(object, theme::card, headerMiddle, theme::controlRadius);
    const kit::Place first{headerMiddle.x + barInset, headerMiddle.y + barInset, tabWidth, theme::touch - 2 * barInset};

    auto& tabs = object.add<TabManager>();
    // Starts behind the first titled tab, and its radius is 4 smaller than the bar's so that the
    // corners fit inside.
    tabs.tabSelectedBG = kit::box(object, theme::control, first, theme::controlRadius - 4).object();
    tabs.tabAnimSpeed = 0.25f;
    tabs.proximitySesitivity = 0.5f;
    // More than the canvas width of 1280, so a pane moved by it is wholly out of sight.
    tabs.outsideOffset = 1320;
    tabs.enabledColor = theme::accent;
    tabs.disabledColor = theme::secondary;
    return tabs;
}

/// Returns the new tab's pane. A tab without a title has no header.
Object& addTab(TabManager& tabs, const kit::Words& title) {
    // Taken before the tab is added, so the first one gets 0.
    const auto number = static_cast<int>(tabs.Tabs.size());
    Object& tab = kit::holder(tabs.object(), title.name + "Tab");
    tabs.Tabs.emplace_back(tab);
    if (!title.name.empty()) {
        // Number 0 is the tab without a title, so titled tabs start at 1: number 1 lies in the
        // first slot and number 3 two widths further right. A titled tab added first would land
        // left of the bar.
        const float left = headerMiddle.x + barInset + tabWidth * static_cast<float>(number - 1);
        Object& header = kit::holder(tab, "Header", {left, headerMiddle.y, tabWidth, theme::touch});
        kit::text(header, title, kit::type::label.centred().in(theme::secondary), kit::inside(header, barInset));
        kit::makeButton(header, engine::bind(tabs, &TabManager::tabPress, number));
    }
    Object& pane = kit::holder(tab, "Pane", kit::bodyPlace);
    pane.tag = "tabContent";
    // The first frame is drawn before the tab manager starts.
    if (number != tabs.startingTab)
        pane.setLocalPosition(pane.localPosition() + engine::axis::right * tabs.outsideOffset);
    return pane;
}

} // namespace

void buildMainMenu(engine::Scene& scene) {
    kit::camera2D(scene);
    kit::music(scene, "ui/menu", false);
    Object& screen = kit::canvas(scene);
    Object& logic = scene.create("MainMenuManager");
    logic.tag = logic.name;
    auto& menu = logic.add<MainMenuManager>();
    auto& tests = logic.add<training::StartTestManager>();
    const auto catalogue = training::TaskCatalogue::load();

    menuHeader(screen, engine::bind(menu, &MainMenuManager::quit));
    TabManager& tabs = tabBar(screen);
    // The order of these four calls fixes the numbers: difficulty 0, training 1, tests 2 and games
    // 3.
    buildDifficultyTab(addTab(tabs, {}), tabs, tests, catalogue);
    buildTrainingTab(addTab(tabs, "Training"), menu);
    buildTestsTab(addTab(tabs, "Tests"), menu, tests, catalogue);
    buildGamesTab(addTab(tabs, "Games"));
    // Added last, so that the question lies on top of the header and the tabs.
    menu.modal = kit::questionDialog(screen, "CloseApp");
}

void addMenuScenes(engine::Scenes& catalogue) {
    using core::ScenesStrings;
    catalogue.add(ScenesStrings::MainMenu, buildMainMenu);
    catalogue.add(ScenesStrings::Protocols, buildProtocols);
    catalogue.add(ScenesStrings::CustomMenu, buildCustomMenu);
    // This name opens the list editor and the next one the task editor, which the names themselves
    // do not tell.
    catalogue.add(ScenesStrings::CustomTrainingLowFunction, buildListEditor);
    catalogue.add(ScenesStrings::CustomTraining, buildTaskEditor);
}

} // namespace scenes
