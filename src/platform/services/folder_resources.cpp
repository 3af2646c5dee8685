/*
 * Looks up resources as files below one root folder. Each name goes through engine::pathInside
 * first, and without a path from it the answer is empty.
 */
#include "platform/services/folder_resources.h"

#include "engine/services/files.h"

#include <algorithm>

namespace platform {

std::optional<std::string> FolderResources::read(std::string_view name) const {
    const auto file = engine::pathInside(root_, name);
    return file ? engine::readFile(*file) : std::nullopt;
}

std::optional<std::string> FolderResources::path(std::string_view name) const {
    const auto file = engine::pathInside(root_, name);
    std::error_code missing;
    if (file && std::filesystem::is_regular_file(*file, missing))
        return file->string();
    return std::nullopt;
}

std::vector<std::string> FolderResources::list(std::string_view folder) const {
    std::vector<std::string> names;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code missing;
    if (const auto inside = engine::pathInside(root_, folder))
        for (const auto& entry : std::filesystem::directory_iterator(*inside, missing))
            if (entry.is_regular_file(missing))
                names.push_back(entry.path().filename());
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

} // namespace platform
