/*
 * Slides the panes of the menu's tabs in and out and moves a highlight under the current header.
 * Pressing a tab only places the incoming pane and records the current and previous tab; the frame
 * update then eases both panes and the highlight towards their goals. Tabs below the current one
 * wait on the left, those above it on the right. The current tab is static, so a new menu can
 * return to the tab that was open before.
 */
#include "training/menus/tab_manager.h"

#include "core/log/manager_script.h"
#include "training/menus/choose_difficulty_btn.h"
#include "training/menus/main_menu_manager.h"
#include "training/menus/test_launchers.h"

namespace training {

using engine::Object;
using engine::Search;

void TabManager::onStart() {
    core::ManagerScript::logcat("currentTab {}", currentTab);
    // The layout is first built around the starting tab, whose pane marks the resting place. The
    // tab kept from before is pressed only at the end and slides in from there. The difficulty tab
    // is not reopened; the menu then stays on the starting tab.
    const int keptTab = std::exchange(currentTab, startingTab);
    prevTab = 0;
    for (const auto& tab : Tabs)
        for (Object* child : tab->children())
            if (child->tag == "tabContent")
                TabsContent.emplace_back(child);

    // Must be read before the loop below moves the panes.
    ContentZeroPos = pane(startingTab).localPosition();
    outPosLeft = {-outsideOffset, ContentZeroPos.y, 0};
    outPosRight = {outsideOffset, ContentZeroPos.y, 0};
    for (int tab = 0; tab < std::ssize(Tabs); ++tab)
        if (tab != currentTab)
            pane(tab).setLocalPosition(restingPoint(tab));
    tabSelectedBG->setLocalPosition(highlightGoal());
    changeTabColor(currentTab);
    if (keptTab > difficultyTabNum)
        tabPress(keptTab);
}

void TabManager::tabPress(int tab) {
    if (tab == currentTab)
        return;
    // The difficulty tab has no header to colour, so the last coloured one keeps its look.
    if (tab > difficultyTabNum)
        changeTabColor(tab);
    // After quick presses the pane before last is still on its way out, and nothing would move it on.
    if (prevTab != currentTab)
        pane(prevTab).setLocalPosition(restingPoint(prevTab));
    // Has to run before `currentTab` changes, because the side depends on the tab being left.
    // Going from 1 to 3, pane 3 enters from the right; after the change, pane 1 counts as lower
    // and leaves to the left.
    pane(tab).setLocalPosition(restingPoint(tab));
    prevTab = std::exchange(currentTab, tab);
    if (tab == trainingTabNum)
        MainMenuManager::currentGameType = MenuGame::training;
    else if (tab == balanceTabNum)
        MainMenuManager::currentGameType = MenuGame::balance;
}

void TabManager::changeTabColor(int tab) {
    for (int other = difficultyTabNum + 1; other < std::ssize(Tabs); ++other)
        header(other)->getInChildren<engine::Text>()->color = other == tab ? enabledColor : disabledColor;
}

void TabManager::chooseDifficulty() {
    // The reset stands apart from the press, which does nothing if the difficulty tab is already
    // open.
    for (auto* buttons : Tabs.front()->getAllInChildren<ChooseDifficultyBtn>(Search::Everything))
        buttons->ResetBtns();
    for (auto* button : Tabs.front()->getAllInChildren<StartTrainingBtn>(Search::Everything))
        button->ResetBtns();
    tabPress(difficultyTabNum);
}

void TabManager::onUpdate() {
    // With the difficulty tab open there is no header to aim at, so the highlight stays where it
    // is.
    if (currentTab != difficultyTabNum)
        ease(*tabSelectedBG, highlightGoal());
    ease(pane(currentTab), ContentZeroPos);
    if (prevTab != currentTab)
        ease(pane(prevTab), restingPoint(prevTab));
}

engine::Vec3 TabManager::highlightGoal() const {
    return {header(currentTab)->localPosition().x, tabSelectedBG->localPosition().y, 0};
}

// Covers a fixed share of what is left each frame, which alone would never quite arrive, so the
// last bit is a jump. From 100 points away at 0.1 the steps are 10, 9, 8.1 and so on, until the
// distance is 0.1 or less. Once there, nothing is written any more.
void TabManager::ease(Object& moved, engine::Vec3 goal) const {
    const engine::Vec3 from = moved.localPosition();
    if (from != goal)
        moved.setLocalPosition(glm::distance(from, goal) > proximitySesitivity ? engine::blend(from, goal, tabAnimSpeed)
                                                                               : goal);
}

} // namespace training
