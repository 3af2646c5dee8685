/*
 * Slides the chosen content to the resting place and the previous one out to its side, a share of
 * the way each frame. `tabPress` only places the new content at its starting side and records the
 * two indices; the movement happens in `onUpdate`. The indices are static, so managers share them,
 * and `onStart` sets them afresh.
 */
#include "core/ui/tab_manager2.h"

#include "engine/ui/text.h"

namespace core {
namespace {

/// Where the first tab's content comes, depth first: below the manager, and below that tab.
constexpr std::size_t contentInManager = 3;
constexpr std::size_t contentInTab = 2;

engine::Object* contentOf(engine::Object& tab) {
    engine::Object* content = nullptr;
    // The last tagged object wins; without one the result is null.
    for (engine::Object* member : tab.hierarchy())
        if (member->tag == "tabContent")
            content = member;
    return content;
}

} // namespace

void TabManager2::onStart() {
    currentTab = startingTab;
    prevTab = 0;
    const float height = placeOf(*Tabs.at(0)->hierarchy().at(contentInTab)).y;
    outPosLeft = {-outsideOffset, height, 0};
    outPosRight = {outsideOffset, height, 0};
    // Read before the loop below moves any content, since this is the resting place for all of
    // them.
    ContentZeroPos = placeOf(*object().hierarchy().at(contentInManager));
    for (int tab = 0; tab < std::ssize(Tabs); ++tab) {
        TabsContent.emplace_back(contentOf(*Tabs[tab]));
        if (tab != currentTab)
            place(*TabsContent.back(), tab < currentTab ? outPosLeft : outPosRight);
    }
    // Needs the real `currentTab`, so it comes before the increment, which may point beyond the
    // last tab.
    place(tabSelectedBG->object(), placeOfCurrentText());
    // As if the next tab had been showing, so that the first content slides in from the left.
    ++currentTab;
    tabPress(startingTab);
}

void TabManager2::tabPress(int tab) {
    if (tab == currentTab)
        return;
    // Compares with the old `currentTab`, so it must precede the assignments: going from tab 2 to
    // tab 0 brings the content in from the left.
    place(*TabsContent.at(tab), tab < currentTab ? outPosLeft : outPosRight);
    prevTab = currentTab;
    currentTab = tab;
}

void TabManager2::onUpdate() {
    engine::Object& content = *TabsContent.at(currentTab);
    approach(tabSelectedBG->object(), placeOfCurrentText());
    approach(content, ContentZeroPos);
    // Starting on the last tab leaves `prevTab` beyond the end.
    if (prevTab < std::ssize(TabsContent) && !isAt(content, outPosLeft) && !isAt(content, outPosRight))
        approach(*TabsContent[prevTab], prevTab < currentTab ? outPosLeft : outPosRight);
    const engine::Vec2 tabSize = Tabs[currentTab]->require<engine::Area>().size();
    tabSelectedBG->setSize(engine::blend(tabSelectedBG->size(), tabSize, tabAnimSpeed));
}

bool TabManager2::isAt(const engine::Object& other, engine::Vec3 where) const {
    return glm::distance(placeOf(other), where) <= proximitySesitivity;
}

void TabManager2::approach(engine::Object& other, engine::Vec3 goal) {
    // Stops within the tolerance, so the goal need not be met exactly. With a share of 0.1, a
    // distance of 100 shrinks to 90, then to 81.
    if (!isAt(other, goal))
        place(other, engine::blend(placeOf(other), goal, tabAnimSpeed));
}

engine::Vec3 TabManager2::placeOfCurrentText() const {
    const engine::Handle<engine::Text> label = Tabs.at(currentTab)->getInChildren<engine::Text>();
    return placeOf(label->object());
}

} // namespace core
