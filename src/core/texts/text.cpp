/*
 * Looks up texts through the manager if there is one, else in an English table of its own, and
 * fills in their placeholders.
 */
#include "core/texts/text.h"

#include "core/log/manager_script.h"
#include "core/texts/localization_manager.h"

#include <fmt/format.h>

namespace core {

std::string text(std::string_view key) {
    if (LocalizationManager::instance || key.empty())
        return LocalizationManager::GetLocalizedValue(key);
    // Read at the first lookup without a manager and then kept. Calling `getInstance` instead
    // would store English as the user's choice.
    static const TextTable english = LocalizationManager::readEnglish();
    const auto entry = english.find(key);
    return entry == english.end() ? LocalizationManager::missingText : entry->second;
}

std::string fillIn(const std::string& pattern, fmt::format_args values) {
    try {
        return fmt::vformat(pattern, values);
    } catch (const fmt::format_error& error) {
        ManagerScript::logcatError("cannot fill in \"{}\": {}", pattern, error.what());
        return pattern;
    }
}

} // namespace core
