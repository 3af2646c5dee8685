/*
 * Declares resources that are read from a folder on disk; only the root is stored, so each call
 * sees the files as they are then.
 */
#pragma once

#include "engine/services/resources.h"

#include <filesystem>

namespace platform {

class FolderResources : public engine::Resources {
public:
    explicit FolderResources(std::filesystem::path root) : root_(std::move(root)) {}

    std::optional<std::string> read(std::string_view name) const override;
    std::optional<std::string> path(std::string_view name) const override;
    std::vector<std::string> list(std::string_view folder) const override;

private:
    std::filesystem::path root_;
};

} // namespace platform
