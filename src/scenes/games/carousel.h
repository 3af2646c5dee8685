#pragma once

#include "games/launch/game_tiles.h"
#include "games/launch/swipe_strip.h"
#include "scenes/kit/kit.h"

namespace scenes {

struct CarouselLook {
    float tileWidth = 340; ///< The picture keeps its shape; the rest of the place's height goes to the title.
    engine::Color background = kit::theme::background; ///< What lies behind, which must be plain.
    engine::Color card = kit::theme::card;
};

/// A menu's games as an endless strip of tiles, the first of them in the middle.
games::SwipeStrip& carousel(kit::Object& parent, games::GamesMenu menu, kit::Place place, CarouselLook look = {});

/// The buttons "PreviousGame" and "NextGame" at the two ends of a place, for those who would rather not swipe.
void carouselArrows(kit::Object& parent, games::SwipeStrip& strip, kit::Place place);

} // namespace scenes
