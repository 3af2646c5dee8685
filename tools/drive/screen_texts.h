#pragma once

#include "engine/math/rect.h"
#include "engine/scene/object.h"

#include <string>
#include <vector>

namespace drive {

/// Screen points by which letters may stray, as the ink of accents and of round letters does, and the least of them
/// that can be read.
constexpr float strayPoints = 2;

struct ShownText {
    std::string text;
    engine::Rect place;         ///< Screen points, cut to its clip.
    float size;                 ///< Of its font as drawn, in screen points.
    engine::Rect letters;       ///< Screen points: where the ink of its letters lies, whether or not it is clipped.
    engine::Rect clip;          ///< Screen points: what it may show in.
    const engine::Object* from; ///< Whose graphic drew it.
    /// It does not fit the area of the text widget that drew it, even at its smallest size.
    bool overflows = false;
    /// A scroll view above it moves it along that axis, so what its clip cuts off can be scrolled into view.
    bool scrollsAcross = false, scrollsDown = false;
    /// Screen points: the plain box that it stands on, such as a card or a button, or empty.
    engine::Rect card;
    std::u32string missing;             ///< Characters that no face can draw.
    std::vector<engine::Rect> hiddenBy; ///< Screen points: opaque boxes drawn over a part of it.
};

/// Every text that can be read on the screen, in drawing order: not those that are transparent, clipped away or
/// behind an opaque box.
std::vector<ShownText> screenTexts();

} // namespace drive
