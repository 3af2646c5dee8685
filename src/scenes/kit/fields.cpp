/*
 * Assembles the input controls from boxes, texts and engine components, then hands each component
 * the parts it drives: two faces to a toggle, a hint, display and caret to an input field, a
 * caption, list and popup to a dropdown. The dropdown's popup is an overlay that is made once and
 * left inactive. When it is enabled, FitOptionsPanel counts the current options and resizes the
 * card around them.
 */
#include "scenes/kit/fields.h"

#include "scenes/kit/screens.h"

namespace kit {
namespace {

using engine::Area;
using engine::Vec2;

constexpr Vec2 switchSize{84, 48};
constexpr float fieldInset = 20;

Object& switchFace(Object& parent, bool on) {
    Object& track = box(parent, on ? theme::accent : theme::line, {}, switchSize.y / 2).object();
    track.name = on ? "On" : "Off";
    track.require<Area>().pin({1, 0.5f}, {-switchSize.x / 2, 0}, switchSize);

    constexpr float inset = 6, knobSize = switchSize.y - 2 * inset;
    // The knob is 48 - 12 = 36 wide, so it starts at 84 - 36 - 6 = 42 when on and at 6 when off.
    const Place knobPlace{on ? switchSize.x - knobSize - inset : inset, inset, knobSize, knobSize};
    Object& knob = box(track, on ? theme::background : theme::secondary, knobPlace, knobSize / 2).object();
    if (on)
        picture(knob, "icons/check", inside(knob, 7), theme::accent);
    return track;
}

/// Fits the list's card to the options whenever it opens, since they may change after the list is made.
class FitOptionsPanel : public engine::Component {
public:
    static constexpr float width = 480, pitch = theme::touch + theme::smallGap;
    static constexpr std::size_t mostShown = 7;

    engine::Handle<engine::Dropdown> menu;
    engine::Handle<Object> panel;

    void onEnable() override { fit(); }
    void fit() {
        // An empty list still leaves room for one row, and more than seven options keep the height
        // of seven, so the rest have to be scrolled to.
        const std::size_t shown = std::clamp<std::size_t>(menu->options.size(), 1, mostShown);
        // The last row has no gap after it: three options take 3 * 80 - 16 = 224, and the card is
        // 272 high with its padding.
        const float height = pitch * static_cast<float>(shown) - theme::smallGap;
        panel->require<engine::Area>().place(middle(object(), width + 2 * theme::gap, height + 2 * theme::gap));
    }
};

void addPopup(engine::Dropdown& menu) {
    Object& popup = overlay(menu.object(), "Options");
    // The whole scrim is a button, so a tap beside the card closes the list. It should not dim the
    // screen further while pressed.
    makeButton(popup, engine::bind(menu, &engine::Dropdown::close)).dimsWhenPressed = false;
    Object& panel = card(popup);
    auto& fit = popup.add<FitOptionsPanel>();
    fit.menu = menu;
    fit.panel = panel;
    fit.fit();
    const ScrollList list = scrollList(panel, inside(panel, theme::gap));
    // Stretching replaces the fixed place from the line above, so the list follows the card when a
    // later fit resizes it.
    list.view.object().parent()->require<engine::Area>().stretch({theme::gap, theme::gap});
    menu.list = list.content;
    menu.popup = popup;
    popup.setActive(false);
}

void buildOption(Object& object) {
    object.add<Area>().place(controlPlace);
    plate(object, {}, {}).require<Area>().stretch();
    makeButton(object, {});
}

} // namespace

void dressAsSwitch(engine::Toggle& toggle) {
    toggle.whileOff = switchFace(toggle.object(), false);
    toggle.whileOn = switchFace(toggle.object(), true);
    addClickSound(toggle);
}

engine::Toggle& switchRow(Object& parent, Words words, Place place) {
    Object& strip = holder(parent, words.name, place);
    // The text stops 84 + 16 = 100 short of the right end, which keeps it clear of the switch.
    text(strip, std::move(words), type::body)
        .area()
        .anchor({{0, 0}, {1, 1}}, {{}, {-switchSize.x - theme::smallGap, 0}});
    auto& toggle = strip.add<engine::Toggle>();
    dressAsSwitch(toggle);
    return toggle;
}

engine::Slider& slider(Object& parent, std::string name, float minimum, float maximum, Place place) {
    auto& made = holder(parent, std::move(name), place).add<engine::Slider>();
    made.minimum = minimum;
    made.maximum = maximum;
    made.color = theme::text;
    made.trackColor = theme::line;
    made.fillColor = theme::accent;
    return made;
}

engine::InputField& inputField(Object& parent, const Words& placeholder, Place place, engine::TextKind kind) {
    Object& object = box(parent, theme::background, place, theme::controlRadius).object();
    object.name = placeholder.name;
    auto& frame = object.add<engine::Image>();
    frame.color = theme::line;
    frame.cornerRadius = theme::controlRadius;
    frame.outline = 2;

    auto& field = object.add<engine::InputField>();
    field.kind = kind;
    field.color = theme::accent;
    // Hint, entry and caret all lie in this clipped window, so a long entry is cut off 20 inside
    // the frame instead of running over it.
    Object& window = holder(object, "Window");
    window.require<Area>().stretch({fieldInset, 0});
    window.add<engine::Clip>();
    auto& hint = text(window, literal(placeholder.text), type::body.in(theme::secondary));
    hint.area().stretch();
    field.placeholder = hint.object();
    field.display = text(window, {}, type::body);
    field.caret = box(window, theme::accent).area();
    return field;
}

engine::Dropdown& dropdown(Object& parent, std::string name, std::vector<std::string> options, Place place) {
    constexpr float arrowSize = 28;
    Object& object = plate(parent, {}, place);
    object.name = std::move(name);
    auto& menu = object.add<engine::Dropdown>();
    // Set before addPopup, whose first fit counts the options.
    menu.options = std::move(options);
    menu.row = {"Option", buildOption};
    menu.caption = object.getInChildren<engine::Text>();
    menu.caption->style.align = engine::Align::Start;
    // The arrow covers 48 to 20 from the right edge and the caption ends at 68, which leaves 20
    // between them.
    menu.caption->area().anchor({{0, 0}, {1, 1}}, {{fieldInset, 0}, {-2 * fieldInset - arrowSize, 0}});
    picture(object, "icons/down", {}).area().pin({1, 0.5f}, {-fieldInset - arrowSize / 2, 0}, Vec2(arrowSize));
    addClickSound(menu);
    addPopup(menu);
    return menu;
}

} // namespace kit
