/*
 * Starts an asynchronous check of the cloud client if sign-in or analytics needs it, and publishes
 * the client in `app` on success; until then `app` stays null.
 */
#include "core/startup/check_for_cloud_services.h"

#include "core/log/manager_script.h"
#include "core/navigation/repository_manager.h"

namespace core {

void CheckForCloudServices::onStart() {
    if (!MyCloudManager::UseCloud() && !MyCloudManager::UseCloudAnalytics())
        return;
    engine::Cloud& cloud = engine::cloud();
    const engine::AsyncTask check = cloud.checkDependencies();
    // The callback copies the task, since the local one ends with onStart.
    check.then([&cloud, check] {
        if (!check.completed()) {
            ManagerScript::logcat("could not resolve the cloud's dependencies: {}", check.error());
            return;
        }
        app = &cloud;
        ManagerScript::logcat("cloud setup succeeded");
    });
}

} // namespace core
