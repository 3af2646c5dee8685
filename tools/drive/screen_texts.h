#pragma once

#include "engine/math/rect.h"

#include <string>
#include <vector>

namespace drive {

struct ShownText {
    std::string text;
    engine::Rect place; ///< Screen points.
    float size;         ///< Of its font as drawn, in screen points.
};

/// Every text that can be read on the screen, in drawing order: not those that are transparent, clipped away or
/// behind an opaque box.
std::vector<ShownText> screenTexts();

} // namespace drive
