#include "scenes/menu/menu_tabs.h"

namespace scenes {

void buildGamesTab(engine::Object& pane) {
    kit::emptyState(kit::card(pane, kit::inside(pane)), "trophy", "NoGames", "NoGamesAdvice");
}

} // namespace scenes
