#pragma once

#include "engine/services/settings.h"

#include <optional>

namespace platform {

/// The settings file: a heading line, a line "type <tab> key <tab> value" for each setting, and a closing line, by
/// which a file that was cut short is known. Backslashes, tabs and line breaks are written as \\, \t and \n.
std::string settingsText(const engine::Settings::Values& values);
/// Nothing if the text is damaged in any way.
std::optional<engine::Settings::Values> parseSettings(std::string_view text);

} // namespace platform
