/*
 * Switches on the icon whose index equals the task's footing and switches the others off.
 */
#include "records/dashboard/dashboard_tiles.h"

#include "core/log/manager_script.h"

namespace records {

void DashFootingIcon::setIcon(const training::TaskVimo& task) {
    core::ManagerScript::logcat("setIcon {}", training::nameOf(task.footing, training::footingNames));
    // A footing without an icon matches no index, so all go dark.
    for (std::size_t i = 0; i < icons.size(); ++i)
        icons[i]->setActive(i == static_cast<std::size_t>(task.footing));
}

} // namespace records
