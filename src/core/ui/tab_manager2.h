#pragma once

#include "engine/ui/area.h"

namespace core {

/// Tabs whose contents slide in from the side, and a background that glides to the chosen tab.
///
/// Each tab holds its `Text` and then its content, tagged "tabContent". The first tab is this object's first child, and
/// where its content lies at the start is where every content comes to rest. Distances are in this object's own units.
class TabManager2 : public engine::Component {
public:
    static inline int currentTab = 0;
    static inline int prevTab = 0;

    std::vector<engine::Handle<engine::Object>> Tabs;
    int startingTab = 0;
    engine::Handle<engine::Area> tabSelectedBG;
    float proximitySesitivity = 0.1f; ///< Nearer than this counts as arrived.
    float tabAnimSpeed = 0.1f;        ///< The share of the remaining way that is covered each frame.
    float outsideOffset = 0;          ///< How far to either side the other contents wait.

    void tabPress(int tab);

    void onStart() override;
    void onUpdate() override;

private:
    engine::Vec3 placeOf(const engine::Object& other) const { return object().toLocal(other.position()); }
    void place(engine::Object& other, engine::Vec3 where) { other.setPosition(object().toWorld(where)); }
    bool isAt(const engine::Object& other, engine::Vec3 where) const;
    void approach(engine::Object& other, engine::Vec3 goal);
    engine::Vec3 placeOfCurrentText() const;

    std::vector<engine::Handle<engine::Object>> TabsContent;
    engine::Vec3 outPosLeft, outPosRight, ContentZeroPos;
};

} // namespace core
