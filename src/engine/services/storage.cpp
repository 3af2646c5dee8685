/*
 * Turns names into paths inside one data folder, throwing for those that `pathInside` refuses.
 */
#include "engine/services/storage.h"

#include <stdexcept>

namespace engine {

// Made absolute once, so a later change of working directory does not move it.
Storage::Storage(const std::filesystem::path& folder) : folder_(std::filesystem::absolute(folder)) {
    std::error_code reportedByTheFirstWrite;
    std::filesystem::create_directories(folder_, reportedByTheFirstWrite);
}

std::filesystem::path Storage::path(std::string_view name) const {
    if (auto inside = pathInside(folder_, name))
        return *inside;
    throw std::invalid_argument("\"" + std::string(name) + "\" is not a name inside the data folder");
}

} // namespace engine
