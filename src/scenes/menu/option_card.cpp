/*
 * Builds a card that acts as one radio button of a group: a click first lifts the whole group,
 * then presses this card, then runs the caller's action.
 */
#include "scenes/menu/option_card.h"

namespace scenes {

using engine::Object;
namespace theme = kit::theme;

Object& optionCard(Object& parent, core::RadioButtonsList& group, std::string name, kit::Place place,
                   engine::Action onChosen) {
    constexpr float tickSize = 28;
    Object& card = kit::box(parent, theme::control, place, theme::controlRadius).object();
    card.name = std::move(name);

    auto& outline = kit::box(card, theme::accent, {}, theme::controlRadius);
    outline.area().stretch();
    outline.outline = 3;
    auto& tick = kit::box(outline.object(), theme::accent, {}, tickSize / 2);
    tick.area().pin({1, 1}, {-24, -24}, {tickSize, tickSize});
    kit::picture(tick.object(), "icons/check", kit::inside(tick.object(), 5), theme::background);

    auto& button = kit::makeButton(card, engine::bind(group, &core::RadioButtonsList::setAllUp));
    auto& radio = card.add<core::RadioButton>();
    // Taken before the card joins the list, so the first card gets 0 and the next 1.
    radio.value = static_cast<int>(group.rbtns.size());
    radio.pressedColor = engine::blend(theme::card, theme::accent, 0.16f);
    radio.toggleInteractable = false;
    // The tick is a child of the outline, so one switch shows or hides both. Connected before
    // setBtnUp, to be in place for it.
    radio.selectionShown.add(engine::bind(outline.object(), &Object::setActive));
    radio.setBtnUp();
    group.rbtns.emplace_back(radio);
    button.clicked.add(engine::bind(radio, &core::RadioButton::setBtnDown));
    button.clicked.add(std::move(onChosen));
    return card;
}

} // namespace scenes
