/*
 * Enters the login and dashboard builders in the catalogue under the names that navigation shares.
 */
#include "scenes/cloud/cloud_scenes.h"

#include "core/navigation/scenes_strings.h"

namespace scenes {

void addCloudScenes(engine::Scenes& catalogue) {
    catalogue.add(core::ScenesStrings::CloudLogin, buildCloudLogin);
    catalogue.add(core::ScenesStrings::Dashboard, buildWorkoutDashboard);
}

} // namespace scenes
