/*
 * Picks the store page once, when the component starts, and opens it on request.
 */
#include "core/startup/check_for_updates.h"

#include "core/constants.h"
#include "core/navigation/basic_functions.h"
#include "core/navigation/repository_manager.h"

namespace core {

std::string_view CheckForUpdates::storePage() {
    // Must come first: isConsole sets this flag only in the Pro edition, which would otherwise
    // match below.
    if (MasterManager::isRunOnProTab)
        return Constants::CONSOLE_STORE_LINK;
    if (RepositoryManager::IsVimoPro())
        return Constants::PRO_STORE_LINK;
    return RepositoryManager::IsVimoKids() ? Constants::KIDS_STORE_LINK : Constants::HOME_STORE_LINK;
}

void CheckForUpdates::checkForUpdate() {
    if (!link.empty())
        BasicFunctions::openURL(link);
}

} // namespace core
