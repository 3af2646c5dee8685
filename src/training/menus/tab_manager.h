#pragma once

#include "engine/ui/text.h"

namespace training {

/// The main menu's tabs, whose panes slide in from the side. Its object is tagged "tabsManager".
///
/// Each tab lies where this object does, and holds a pane tagged "tabContent" and, unless it is the difficulty tab, a
/// child "Header" with a text. The starting tab's pane is built where every pane comes to rest.
class TabManager : public engine::Component {
public:
    static constexpr int difficultyTabNum = 0;
    static constexpr int trainingTabNum = 1;
    static constexpr int balanceTabNum = 2;
    static constexpr int gamesTabNum = 3;

    /// They last for the run, so that the menu reopens where it was left.
    static inline int currentTab = trainingTabNum;
    static inline int prevTab = 0;

    std::vector<engine::Handle<engine::Object>> Tabs;
    int startingTab = trainingTabNum;
    engine::Handle<engine::Object> tabSelectedBG; ///< A child of this object.
    float proximitySesitivity = 0.1f;             ///< Points; nearer than this counts as arrived.
    float tabAnimSpeed = 0.1f;                    ///< The share of the remaining way that is covered each frame.
    float outsideOffset = 0;                      ///< How far to either side the other panes wait.
    engine::Color enabledColor, disabledColor;

    void tabPress(int tab);
    void changeTabColor(int tab);
    /// Opens the difficulty tab with nothing chosen.
    void chooseDifficulty();
    void backToPreviousTab() { tabPress(prevTab); }

    void onStart() override;
    void onUpdate() override;

private:
    engine::Object& pane(int tab) const { return *TabsContent.at(static_cast<std::size_t>(tab)); }
    engine::Object* header(int tab) const { return Tabs.at(static_cast<std::size_t>(tab))->findChild("Header"); }
    engine::Vec3 restingPoint(int tab) const { return tab < currentTab ? outPosLeft : outPosRight; }
    engine::Vec3 highlightGoal() const;
    void ease(engine::Object& moved, engine::Vec3 goal) const;

    std::vector<engine::Handle<engine::Object>> TabsContent;
    engine::Vec3 outPosLeft, outPosRight, ContentZeroPos;
};

} // namespace training
