#pragma once

#include "scenes/kit/widgets.h"

namespace kit {

/// An empty plate, to be filled with pictures and texts, that is one choice of a radio group. Its value is its place in
/// the group. Chosen, it is outlined and ticked.
engine::Object& optionCard(engine::Object& parent, core::RadioButtonsList& group, std::string name, Place place,
                           engine::Action onChosen = {});

} // namespace kit
