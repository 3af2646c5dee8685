#pragma once

#include "engine/ui/toggle.h"
#include "scenes/kit/blocks.h"

namespace kit {

/// A control's place in a row or a column when nothing else is said.
inline constexpr Place controlPlace{.height = theme::touch};

/// A button's object is named by its text key. It has the `Image`; the `Text` is on a child.
engine::Button& button(Object& parent, Words words, Action action, Place place = controlPlace);
/// For the one main action of a screen.
engine::Button& primaryButton(Object& parent, Words words, Action action, Place place = controlPlace);
/// For what cannot be undone.
engine::Button& dangerButton(Object& parent, Words words, Action action, Place place = controlPlace);
/// Shows data/art/icons/`icon`.svg and no text, so its object needs a name.
engine::Button& iconButton(Object& parent, std::string name, std::string_view icon, Action action,
                           Place place = {0, 0, theme::touch, theme::touch});
/// The object "Back", at the top left of a screen.
engine::Button& backButton(Object& screen, Action action);

struct MenuCard {
    std::string icon; ///< In data/art/icons.
    engine::Color iconColor = theme::accent;
    Words title;
    Words subtitle;
};
/// A card to tap; 144 high or more.
engine::Button& menuCard(Object& parent, const MenuCard& content, Action action, Place place = {});

/// Makes any object with an area a button that clicks audibly.
engine::Button& makeButton(Object& object, Action action);
/// Gives a control the kit's click.
void addClickSound(engine::Control& control);
/// A control-coloured box with a centred text: what buttons and choices are made of.
Object& plate(Object& parent, Words words, Place place);

/// Shows a plate or a button as chosen, filled and ticked, whenever `isSelected` says so.
void showSelected(Object& plate, std::function<bool()> isSelected);
/// A plate that toggles. Those with the same `group` (an object above them) exclude each other.
engine::Toggle& choice(Object& parent, Words words, Place place = controlPlace, Object* group = nullptr);

} // namespace kit
