/*
 * Builds the kit's tappable plates in layers: a box with a centred label becomes a button once an
 * engine::Button is added, and the primary and danger variants then only repaint it. Choices use
 * the same plate with a toggle and hand showSelected a predicate, which a component asks in
 * onLayout to switch the colours and the tick. Callers get references to the engine components and
 * may add further click handlers to them.
 */
#include "scenes/kit/buttons.h"

#include "engine/audio/audio.h"

namespace kit {
namespace {

using engine::Area;
using engine::Image;
using engine::Text;

constexpr engine::Vec2 labelInset{14, 4};
constexpr float iconSize = 36;

// Needs a Text at or below the object, so it suits plates but not icon buttons, which have none.
void paintPlate(Object& object, engine::Color fill, engine::Color ink) {
    object.require<Image>().color = fill;
    object.getInChildren<Text>()->color = ink;
}

/// The tick tells a chosen plate apart without its colour.
class SelectedLook : public engine::Component {
public:
    std::function<bool()> isSelected;
    engine::Handle<Object> tick;

    void onLayout() override {
        const bool selected = isSelected();
        // An empty optional equals neither true nor false, so the first layout always paints.
        // Later ones return here until the answer changes.
        if (shown_ == selected)
            return;
        shown_ = selected;
        tick->setActive(selected);
        // An unchosen plate gets the plain control colours, so a primary or danger fill does not
        // survive this.
        paintPlate(object(), selected ? theme::accent : theme::control, selected ? theme::background : theme::text);
        // A chosen plate keeps its full accent even while its controls are disabled.
        for (engine::Control* control : object().getAll<engine::Control>())
            control->dimsWhenDisabled = !selected;
    }

private:
    std::optional<bool> shown_;
};

} // namespace

void addClickSound(engine::Control& control) {
    control.feedback = [] { engine::playOnce(engine::AudioClip("ui/click")); };
}

engine::Button& makeButton(Object& object, Action action) {
    auto& made = object.add<engine::Button>();
    made.clicked.add(std::move(action));
    addClickSound(made);
    return made;
}

Object& plate(Object& parent, Words words, Place place) {
    Object& object = box(parent, theme::control, place, theme::controlRadius).object();
    // The name must be taken before the words are moved on; the label's own name then replaces it.
    object.name = words.name;
    words.name = "Label";
    text(object, std::move(words), type::label.centred()).area().stretch(labelInset);
    return object;
}

engine::Button& button(Object& parent, Words words, Action action, Place place) {
    return makeButton(plate(parent, std::move(words), place), std::move(action));
}

engine::Button& primaryButton(Object& parent, Words words, Action action, Place place) {
    auto& made = button(parent, std::move(words), std::move(action), place);
    paintPlate(made.object(), theme::accent, theme::background);
    return made;
}

engine::Button& dangerButton(Object& parent, Words words, Action action, Place place) {
    auto& made = button(parent, std::move(words), std::move(action), place);
    paintPlate(made.object(), theme::danger, theme::background);
    return made;
}

engine::Button& iconButton(Object& parent, std::string name, std::string_view icon, Action action, Place place) {
    Object& object = box(parent, theme::control, place, theme::controlRadius).object();
    object.name = std::move(name);
    picture(object, "icons/" + std::string(icon), {}, theme::text).area().pin({0.5f, 0.5f}, {}, {iconSize, iconSize});
    return makeButton(object, std::move(action));
}

engine::Button& backButton(Object& screen, Action action) {
    return iconButton(screen, "Back", "back", std::move(action), {theme::margin, 24, theme::touch, theme::touch});
}

engine::Button& menuCard(Object& parent, const MenuCard& content, Action action, Place place) {
    constexpr float side = 24;
    Object& object = card(parent, place);
    object.name = content.title.name;
    picture(object, "icons/" + content.icon, {side - 2, 18, 44, 44}, content.iconColor);
    // With y measured up from the bottom edge, the title fills 42 to 74 and the subtitle 14 to 42.
    // On a card 144 high the title starts 70 below the top, 8 under the icon, which ends at 62.
    const engine::Rect bottomEdge{{0, 0}, {1, 0}};
    text(object, content.title, type::label).area().anchor(bottomEdge, {{side, 42}, {-side / 2, 74}});
    text(object, content.subtitle, type::small).area().anchor(bottomEdge, {{side, 14}, {-side / 2, 42}});
    return makeButton(object, std::move(action));
}

void showSelected(Object& plate, std::function<bool()> isSelected) {
    constexpr float badgeSize = 26;
    Object& badge = box(plate, theme::text, {}, badgeSize / 2).object();
    badge.name = "Tick";
    // The centre lies 7 inside the top right corner, so the badge with its radius of 13 sticks out
    // 6 past both edges.
    badge.require<Area>().pin({1, 1}, {-7, -7}, {badgeSize, badgeSize});
    picture(badge, "icons/check", inside(badge, 4), theme::background);

    auto& look = plate.add<SelectedLook>();
    look.isSelected = std::move(isSelected);
    look.tick = badge;
}

engine::Toggle& choice(Object& parent, Words words, Place place, Object* group) {
    auto& toggle = plate(parent, std::move(words), place).add<engine::Toggle>();
    toggle.group = group;
    addClickSound(toggle);
    showSelected(toggle.object(), [handle = engine::Handle(toggle)] { return handle->isOn(); });
    return toggle;
}

} // namespace kit
