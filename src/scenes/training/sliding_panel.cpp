/*
 * Makes panels that slide between a place and an offset from it, and groups whose opacity follows
 * such a panel. `FadeWithPanel` reads the panel's presence at each layout, directly or inverted,
 * so a panel and its counterpart cross-fade without knowing of each other.
 */
#include "scenes/training/sliding_panel.h"

namespace scenes {
namespace {

using training::SlideAnimation;

class FadeWithPanel : public engine::Group {
public:
    engine::Handle<SlideAnimation> panel;
    bool inverse = false;

    void onLayout() override {
        constexpr float faintest = 0.04f, touchable = 0.5f;
        // Presence 0.6 gives the panel an alpha of 0.56 / 0.92, about 0.61, and its counterpart
        // about 0.39. Only the one above 0.5 takes touches, so the two never do at once.
        const float presence = inverse ? 1 - panel->presence() : panel->presence();
        color.a = engine::shareOf(faintest, 1 - faintest, presence);
        interactable = solid = presence > touchable;
    }
};

} // namespace

SlideAnimation& slidingPanel(engine::Object& parent, const std::string& name, engine::Place place,
                             engine::Vec2 outPosition, std::string tag) {
    // The outer slot stays at the place while the inner object moves, which makes `outPosition`
    // relative to the slot.
    engine::Object& object = kit::holder(kit::holder(parent, name + "Slot", place), name);
    object.tag = std::move(tag);
    auto& panel = object.add<SlideAnimation>();
    panel.outPosition = {outPosition, 0};
    object.setLocalPosition(panel.outPosition);
    object.add<FadeWithPanel>().panel = panel;
    return panel;
}

engine::Object& givingWayTo(engine::Object& parent, std::string name, SlideAnimation& panel) {
    engine::Object& object = kit::holder(parent, std::move(name));
    auto& fade = object.add<FadeWithPanel>();
    fade.panel = panel;
    fade.inverse = true;
    return object;
}

} // namespace scenes
