#pragma once

#include "engine/services/files.h"
#include "engine/services/service.h"

namespace engine {

/// The folder that holds the user's own data: settings, records, reports, replays.
class Storage : public Service {
public:
    /// Makes the folder if it is missing.
    explicit Storage(const std::filesystem::path& folder);

    /// An absolute path.
    const std::filesystem::path& folder() const { return folder_; }
    /// Where a file of that name belongs. Throws `std::invalid_argument` if the name would lead out of the folder.
    std::filesystem::path path(std::string_view name) const;

private:
    std::filesystem::path folder_;
};

inline Storage& storage() {
    return service<Storage>();
}

} // namespace engine
