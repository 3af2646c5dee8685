/*
 * Builds the first scene: it creates the long-lived managers if there are none yet, applies the
 * stored volume, adds the startup steps and shows the app's name meanwhile.
 */
#include "core/audio/global_mute_btn.h"
#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "core/startup/check_for_cloud_services.h"
#include "core/startup/startup_manager.h"
#include "core/texts/localization_manager.h"
#include "input/board/device_list_script.h"
#include "input/motion/vimo_config_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/start/start_scenes.h"

namespace scenes {
namespace {

// ManagerScript is the one that buildStartup looks for, so finding it stands for the other four as
// well. A manager added here is covered by the same check.
void addWhatLastsTheRun(engine::Scene& scene) {
    scene.create("LocalizationManager").add<core::LocalizationManager>();
    scene.create("DeviceList").add<input::DeviceListScript>();
    scene.create("VimoConfigManager").add<input::VimoConfigManager>();
    scene.create("MasterManager").add<core::MasterManager>();
    scene.create("Manager").add<core::ManagerScript>();
}

} // namespace

void buildStartup(engine::Scene& scene) {
    // Keeps a second visit to this scene from creating a second set of managers.
    if (!engine::find<core::ManagerScript>())
        addWhatLastsTheRun(scene);
    core::GlobalMuteBtn::applyStoredVolume();

    // They start in this order, and each may ask for a scene in place of what was asked for before.
    engine::Object& steps = scene.create("Startup");
    steps.add<core::CheckForCloudServices>();
    steps.add<core::LoadLangaugeFileStartup>();
    steps.add<core::LeaveStartup>();

    kit::camera2D(scene);
    engine::Object& screen = kit::canvas(scene);
    kit::text(screen, kit::literal("ViMo"), kit::type::huge.centred(), kit::inside(screen));
}

} // namespace scenes
