#include "scenes/menu/main_menu.h"

#include "core/navigation/scenes_strings.h"
#include "scenes/kit/kit.h"

namespace scenes {

void buildMainMenu(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, {}, {});
    kit::logo(page.screen);
    kit::iconButton(page.actions, "Settings", "settings", kit::open(core::ScenesStrings::Settings));
}

} // namespace scenes
