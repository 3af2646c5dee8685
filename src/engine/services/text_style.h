#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/services/service.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Weight { Regular = 400, Medium = 500, SemiBold = 600, Bold = 700, ExtraBold = 800 };
enum class Align { Start, Centre, End }; ///< Left or top, the middle, right or bottom.

struct TextStyle {
    float size = 24; ///< The font's pixel size, in the units of whatever draws it.
    Weight weight = Weight::Medium;
    Align align = Align::Start; ///< Of the lines within the block.
    bool tabularDigits = false; ///< All digits equally wide, so that a running clock stands still.

    bool operator==(const TextStyle&) const = default;
};

/// The standard name of the language that the texts are in, such as "ja", or empty. Chinese, Japanese and Korean share
/// characters that each writes in forms of its own, and text is set in the forms of this one. Whoever loads the texts
/// sets it.
inline std::string& textLanguage() {
    static std::string tag;
    return tag;
}

/// Measures UTF-8 text as the painter will draw it.
class TextMetrics : public Service {
public:
    static constexpr float lineHeight = 1.25f; ///< Times the font size.

    /// The widest line and the height of all lines. Lines break at "\n" and, unless `wrapWidth` is 0, between words;
    /// a single word that is too long makes the result wider than `wrapWidth`.
    virtual Vec2 measure(std::string_view text, const TextStyle& style, float wrapWidth) = 0;

    /// Where the letters of each line lie and what no face can draw, laid out as `measure` lays it out: for checking
    /// a screen, not for drawing it. Unless overridden, every line's letters fill it and every character is drawn.
    struct Ink {
        struct Line {
            float width = 0; ///< As `measure` counts it, for aligning the line.
            Rect letters;    ///< From the top of the line at its start, with y up; empty for a blank line.
        };
        std::vector<Line> lines;
        std::u32string missing; ///< Each character that every face lacks, once, in the order of the text.
    };
    virtual Ink ink(std::string_view text, const TextStyle& style, float wrapWidth);
};

} // namespace engine
