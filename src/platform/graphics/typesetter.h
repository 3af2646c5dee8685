#pragma once

#include "engine/services/text_style.h"
#include "platform/graphics/recent_cache.h"

#include <QRawFont>

#include <string>
#include <tuple>
#include <vector>

class QTextLine;

namespace platform {

/// Text broken into lines and glyphs. Lengths are in ems, so one block serves every size.
struct TextBlock {
    struct Glyph {
        int font; ///< For `Typesetter::font`.
        quint32 index;
        engine::Vec2 offset; ///< From the start of the baseline, with y up.
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
    };

    std::vector<Line> lines;
    float width = 0;
};

/// Shapes text, for measuring and for drawing alike.
class Typesetter {
public:
    static constexpr int pixelsPerEm = 256; ///< Of the fonts it hands out.
    /// Ems below the top of a line: capitals stand in the middle of it.
    static constexpr float baseline = 0.988f;

    /// `wrapWidth` is in the units of the style's size, or 0. The block is good until the next call.
    const TextBlock& set(std::string_view text, const engine::TextStyle& style, float wrapWidth);
    const QRawFont& font(int number) const { return fonts_[number]; }

private:
    using Key = std::tuple<int, engine::Weight, bool, std::string, std::string>; ///< The text last.
    static constexpr std::size_t cachedBytes = 200'000;                          ///< Of text.

    TextBlock shape(QString text, const engine::TextStyle& style, int wrapPixels);
    TextBlock::Line collect(const QTextLine& source);
    void restoreDigits(TextBlock::Line& line, QStringView text) const;
    int numberOf(const QRawFont& font);

    std::vector<QRawFont> fonts_;
    RecentCache<Key, TextBlock> blocks_{cachedBytes};
};

} // namespace platform
