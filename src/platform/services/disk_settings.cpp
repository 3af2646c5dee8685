/*
 * Reads the settings from a file once, at construction, and writes the whole set back on each
 * store.
 */
#include "platform/services/disk_settings.h"

#include "engine/services/files.h"
#include "engine/services/log.h"
#include "platform/services/settings_text.h"

#include <fmt/format.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Takes the first free name, .damaged, then .damaged-2, .damaged-3 and so on, so that files set
// aside earlier are kept.
void setAside(const fs::path& file) {
    std::error_code error;
    std::string aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    fs::rename(file, aside, error);
    engine::log::error(
        fmt::format("The settings in {} cannot be read, so the defaults are used. {}", file.string(),
                    error ? "The file could not be set aside: " + error.message() : "The file is kept as " + aside));
}

engine::Settings::Values load(const fs::path& file) {
    std::error_code unreachable;
    // A file that does not exist yet is normal on a first run, so nothing is logged.
    if (!fs::exists(file, unreachable))
        return {};
    if (auto values = parseSettings(engine::readFile(file).value_or("")))
        return std::move(*values);
    setAside(file);
    return {};
}

} // namespace

DiskSettings::DiskSettings(fs::path file) : Settings(load(file)), file_(std::move(file)) {}

bool DiskSettings::store(const Values& values) {
    const std::error_code error = engine::writeFileAtomically(file_, settingsText(values));
    // Only the first of several failures in a row is logged; a successful save makes the next
    // failure count as new.
    if (error && !failing_)
        engine::log::error(fmt::format("The settings cannot be saved to {}: {}", file_.string(), error.message()));
    failing_ = static_cast<bool>(error);
    return !error;
}

} // namespace platform
