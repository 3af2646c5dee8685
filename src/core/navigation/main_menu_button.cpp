/*
 * Adds MasterManager::quitToMainMenu to the click handlers of the button that its object must
 * have.
 */
#include "core/navigation/main_menu_button.h"

#include "core/navigation/master_manager.h"
#include "engine/ui/control.h"

namespace core {

void MainMenuButton::onCreate() {
    object().require<engine::Button>().clicked.add(MasterManager::quitToMainMenu);
}

} // namespace core
