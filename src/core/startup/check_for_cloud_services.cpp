#include "core/startup/check_for_cloud_services.h"

#include "core/navigation/repository_manager.h"
#include "core/startup/manager_script.h"

namespace core {

void CheckForCloudServices::onStart() {
    if (!MyCloudManager::UseCloud() && !MyCloudManager::UseCloudAnalytics())
        return;
    auto& cloud = engine::service<engine::CloudApp>();
    cloud.checkAndFixDependencies([&cloud](const std::optional<std::string>& problem) {
        if (problem) {
            ManagerScript::logcat("could not resolve the cloud's dependencies: {}", *problem);
            return;
        }
        app = &cloud;
        ManagerScript::logcat("cloud setup succeeded");
    });
}

} // namespace core
