/*
 * Lays entries held in memory over the packaged data folder, so that a test can change, add or
 * hide a file without touching the disk. Both lookups fall back on the base class for names with
 * no entry.
 */
#include "support/test_resources.h"

#include "platform/services.h"

#include <set>

namespace testing_support {

TestResources::TestResources() : FolderResources(platform::packagedDataFolder()) {}

std::optional<std::string> TestResources::read(std::string_view name) const {
    const auto entry = overrides_.find(name);
    // An entry holding `std::nullopt` is returned as it stands, which hides a packaged file of
    // that name.
    return entry == overrides_.end() ? FolderResources::read(name) : entry->second;
}

std::vector<std::string> TestResources::list(std::string_view folder) const {
    const std::vector<std::string> packaged = FolderResources::list(folder);
    std::set<std::string> names(packaged.begin(), packaged.end());
    for (const auto& [name, text] : overrides_) {
        const std::filesystem::path file(name);
        // Only direct children count, so an entry for "a/b/c.json" shows under "a/b" but not under
        // "a".
        if (file.parent_path() != folder)
            continue;
        if (text)
            names.insert(file.filename());
        else
            names.erase(file.filename());
    }
    return {names.begin(), names.end()};
}

} // namespace testing_support
