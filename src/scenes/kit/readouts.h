#pragma once

#include "scenes/kit/blocks.h"
#include "scenes/kit/buttons.h"

namespace kit {

/// A bar on its track; set the returned image's `fillAmount`. 12 high suits it.
engine::Image& progressBar(Object& parent, Place place, engine::Color color = theme::accent);
/// The same as a ring.
engine::Image& progressRing(Object& parent, Place place, float width, engine::Color color = theme::accent);

/// A card with a caption over a value, which is returned. 112 high or more.
engine::Text& statCard(Object& parent, Words caption, Place place = {}, Type valueType = type::title);
/// The same for use over a game's picture: centred, darker and compact, with the value as large as the place allows.
engine::Text& hudStat(Object& parent, Words caption, Place place);

/// Covers its parent to say that there is nothing here yet, and what to do about it.
Object& emptyState(Object& parent, std::string_view icon, Words title, Words advice);

/// What a screen that is empty as a whole offers instead: a picture of what will be here, and the one thing to do.
struct Invitation {
    std::string picture; ///< Such as "empty/traces", drawn 3:2.
    float pictureHeight = 160;
    Words action; ///< No button without one.
    Action onAction;
};
/// The same as `emptyState`, larger, with the invitation's picture and its button under the advice.
Object& emptyState(Object& parent, Invitation invitation, Words title, Words advice);

} // namespace kit
