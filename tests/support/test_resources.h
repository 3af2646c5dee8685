#pragma once

#include "platform/services/folder_resources.h"

#include <map>

namespace testing_support {

/// The app's packaged data, with files of the test's own laid over it.
class TestResources : public platform::FolderResources {
public:
    TestResources();

    /// From now on `read` and `list` find this text under that name; or no file, for `std::nullopt`.
    void put(std::string name, std::optional<std::string> text) { overrides_[std::move(name)] = std::move(text); }

    std::optional<std::string> read(std::string_view name) const override;
    std::vector<std::string> list(std::string_view folder) const override;

private:
    std::map<std::string, std::optional<std::string>, std::less<>> overrides_;
};

} // namespace testing_support
