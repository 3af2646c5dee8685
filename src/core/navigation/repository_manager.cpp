#include "core/navigation/repository_manager.h"

#include "core/stored_setting_keys.h"
#include "engine/services/settings.h"

namespace core {
namespace {

/// An unknown mode has no main menu, and would leave the user stuck on the first screen.
int storedViewMode(int fallback) {
    const int mode = engine::settings().getInt(StoredSettingKeys::PREF_VIEW_MODE, fallback);
    return mode >= VimoApp::VIMO_PRO && mode <= VimoApp::VIMO_KIDS ? mode : fallback;
}

} // namespace

int& RepositoryManager::currentViewMode() {
    static int mode = storedViewMode(VimoApp::VIMO_PRO);
    return mode;
}

void RepositoryManager::reloadViewMode() {
    currentViewMode() = storedViewMode(currentViewMode());
}

MasterManager::MainMenuMode RepositoryManager::GetAppDefaultMenuStyle() {
    using enum MasterManager::MainMenuMode;
    if (IsVimoHome())
        return vimoHome;
    return IsVimoKids() ? vimoKids : vimoWorld;
}

} // namespace core
