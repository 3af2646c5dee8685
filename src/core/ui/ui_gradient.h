#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <optional>

namespace core {

/// While enabled, shades its object's `Image` from one colour at the top to another at the bottom.
class UIGradient : public engine::Component {
public:
    engine::Color top, bottom;

    void onEnable() override;
    void onDisable() override;

private:
    engine::Color plainColor_;
    std::optional<engine::Color> plainShade_;
};

} // namespace core
