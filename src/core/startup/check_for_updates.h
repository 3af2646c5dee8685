#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace core {

/// Opens the store page from which this edition is updated.
class CheckForUpdates : public engine::Component {
public:
    /// Empty if the build names none.
    static std::string_view storePage();

    void checkForUpdate();

    void onStart() override { link = storePage(); }

private:
    std::string_view link;
};

} // namespace core
