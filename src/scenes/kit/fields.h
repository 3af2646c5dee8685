#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "scenes/kit/buttons.h"

namespace kit {

/// Draws an on/off switch at the right end of the toggle's area. For toggles of your own class.
void dressAsSwitch(engine::Toggle& toggle);
/// A label with a switch at its right; the whole strip takes the tap.
engine::Toggle& switchRow(Object& parent, Words words, Place place = controlPlace);

engine::Slider& slider(Object& parent, std::string name, float minimum, float maximum, Place place = controlPlace);

/// Its object is named by the placeholder's key.
engine::InputField& inputField(Object& parent, const Words& placeholder, Place place = controlPlace,
                               engine::TextKind kind = engine::TextKind::Plain);

/// Opens its list in the middle of the screen, where there is room for it.
engine::Dropdown& dropdown(Object& parent, std::string name, std::vector<std::string> options,
                           Place place = controlPlace);

} // namespace kit
