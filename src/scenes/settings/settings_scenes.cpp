/*
 * Enters the settings screens in the scene catalogue, pairing each scene name with the function
 * that builds it.
 */
#include "scenes/settings/settings_scenes.h"

#include "core/navigation/scenes_strings.h"

namespace scenes {

void addSettingsScenes(engine::Scenes& catalogue) {
    using core::ScenesStrings;
    // The functions are passed, not called, so nothing is built at this point.
    catalogue.add(ScenesStrings::Settings, buildSettings);
    catalogue.add(ScenesStrings::SettingsAdvanced, buildAdvancedSettings);
    catalogue.add(ScenesStrings::ModeSelection, buildModeSelection);
    catalogue.add(ScenesStrings::Admin, buildAdmin);
    catalogue.add(ScenesStrings::SensorCheckup, buildSensorCheckup);
}

} // namespace scenes
