#pragma once

#include "engine/services/service.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The read-only files that ship with the app, named by their path under data/, such as "tasks/catalogue.json".
/// A name that would lead out of that folder names nothing.
class Resources : public Service {
public:
    /// The file's bytes; nothing if there is no such file.
    virtual std::optional<std::string> read(std::string_view name) const = 0;
    /// Where the file is on disk, for libraries that open files themselves; nothing if there is no such file.
    virtual std::optional<std::string> path(std::string_view name) const = 0;
    /// The names of the files directly in a folder, without the folder, sorted.
    virtual std::vector<std::string> list(std::string_view folder) const = 0;
};

inline Resources& resources() {
    return service<Resources>();
}

} // namespace engine
