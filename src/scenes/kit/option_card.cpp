/*
 * Builds a card that acts as a radio button: a tap calls setAllUp on the group, then setBtnDown on
 * this card and last the caller's action, in the order in which the handlers are added.
 */
#include "scenes/kit/option_card.h"

#include "scenes/kit/blocks.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/theme.h"

namespace kit {

using engine::Object;

Object& optionCard(Object& parent, core::RadioButtonsList& group, std::string name, Place place,
                   engine::Action onChosen) {
    constexpr float tickSize = 28;
    Object& card = box(parent, theme::control, place, theme::controlRadius).object();
    card.name = std::move(name);

    auto& outline = box(card, theme::accent, {}, theme::controlRadius);
    outline.area().stretch();
    outline.outline = 3;
    // The tick is a child of the outline, so switching the outline on or off takes the tick with
    // it.
    auto& tick = box(outline.object(), theme::accent, {}, tickSize / 2);
    tick.area().pin({1, 1}, {-24, -24}, {tickSize, tickSize});
    picture(tick.object(), "icons/check", inside(tick.object(), 5), theme::background);

    auto& button = makeButton(card, engine::bind(group, &core::RadioButtonsList::setAllUp));
    auto& radio = card.add<core::RadioButton>();
    // Read before the card is appended below, so the first card gets 0 and the third gets 2.
    radio.value = static_cast<int>(group.rbtns.size());
    radio.pressedColor = engine::blend(theme::card, theme::accent, 0.16f);
    radio.toggleInteractable = false;
    radio.selectionShown.add(engine::bind(outline.object(), &Object::setActive));
    radio.setBtnUp();
    group.rbtns.emplace_back(radio);
    button.clicked.add(engine::bind(radio, &core::RadioButton::setBtnDown));
    button.clicked.add(std::move(onChosen));
    return card;
}

} // namespace kit
