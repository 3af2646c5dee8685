/*
 * Enabling swaps both colours into the image and keeps the old ones; disabling writes those back,
 * over any change made in between.
 */
#include "core/ui/ui_gradient.h"

#include "engine/ui/image.h"

#include <utility>

namespace core {

void UIGradient::onEnable() {
    auto& image = object().require<engine::Image>();
    plainColor_ = std::exchange(image.color, top);
    plainShade_ = std::exchange(image.shadeTo, bottom);
}

void UIGradient::onDisable() {
    auto& image = object().require<engine::Image>();
    image.color = plainColor_;
    image.shadeTo = plainShade_;
}

} // namespace core
