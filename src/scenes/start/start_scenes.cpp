/*
 * Enters the screens from startup to the welcome and connecting screens, with the edition notices,
 * in the scene catalogue, pairing each name with its build function.
 */
#include "scenes/start/start_scenes.h"

#include "core/navigation/scenes_strings.h"

namespace scenes {

void addStartScenes(engine::Scenes& catalogue) {
    using core::ScenesStrings;
    catalogue.add(ScenesStrings::Startup, buildStartup);
    catalogue.add(ScenesStrings::Language, buildLanguage);
    catalogue.add(ScenesStrings::WelcomeScreen, buildWelcomeScreen);
    catalogue.add(ScenesStrings::ConnectingScreen, buildConnectingScreen);
    catalogue.add(ScenesStrings::NotSupported, buildNotSupported);
    catalogue.add(ScenesStrings::NotPro, buildNotPro);
}

} // namespace scenes
