#pragma once

#include "core/navigation/master_manager.h"

namespace core {

/// The edition that was built, and the view mode: the edition whose menus are shown.
struct RepositoryManager {
    static constexpr int currentApp = build::edition;

    static constexpr bool IsVimoPro() { return currentApp == VimoApp::VIMO_PRO; }
    static constexpr bool IsVimoHome() { return currentApp == VimoApp::VIMO_HOME; }
    static constexpr bool IsVimoKids() { return currentApp == VimoApp::VIMO_KIDS; }

    /// A `VimoApp` number. Read from the stored settings on first use; after that only the settings screen changes it.
    static int& currentViewMode();
    /// Reads it again. With nothing usable stored, it stays as it is.
    static void reloadViewMode();

    static bool IsViewModeIsVimoPro() { return currentViewMode() == VimoApp::VIMO_PRO; }
    static bool IsViewModeIsVimoHome() { return currentViewMode() == VimoApp::VIMO_HOME; }
    static bool IsViewModeIsVimoKids() { return currentViewMode() == VimoApp::VIMO_KIDS; }

    static MasterManager::MainMenuMode GetAppDefaultMenuStyle();
};

/// Which of the cloud's services the app uses.
struct MyCloudManager {
    static bool UseCloud() { return MasterManager::useCloudAuth; }
    static constexpr bool UseCloudAnalytics() { return !RepositoryManager::IsVimoPro(); }
};

} // namespace core
