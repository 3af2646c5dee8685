#include "platform/graphics/text_metrics.h"

#include <QString>

#include <algorithm>

namespace platform {
namespace {

/// Characters that are laid out without a glyph of their own, so that none can be missing.
bool drawsNothing(char32_t character) {
    const auto category = QChar::category(character);
    return QChar::isSpace(character) || category == QChar::Other_Control || category == QChar::Other_Format ||
           category == QChar::Mark_NonSpacing;
}

/// Glyph 0 of every face is the box that stands for a character that it does not have.
bool lacksGlyph(const TextBlock& block) {
    return std::ranges::any_of(block.lines, [](const TextBlock::Line& line) {
        return std::ranges::any_of(line.glyphs, [](const TextBlock::Glyph& glyph) { return glyph.index == 0; });
    });
}

} // namespace

engine::TextMetrics::Ink QtTextMetrics::ink(std::string_view text, const engine::TextStyle& style, float wrapWidth) {
    const TextBlock& block = typesetter_.set(text, style, wrapWidth);
    constexpr float emsPerPixel = 1.0f / Typesetter::pixelsPerEm;
    const engine::Vec2 baseline{0, -Typesetter::baseline};
    Ink found;
    for (const TextBlock::Line& line : block.lines) {
        Ink::Line& inked = found.lines.emplace_back(Ink::Line{.width = line.width * style.size});
        for (const TextBlock::Glyph& glyph : line.glyphs) {
            // Pixels at the typesetter's size, with y down from the glyph's origin.
            const QRectF outline = typesetter_.font(glyph.font).boundingRect(glyph.index);
            if (outline.isEmpty())
                continue;
            const engine::Vec2 low =
                baseline + glyph.offset + engine::Vec2(outline.left(), -outline.bottom()) * emsPerPixel;
            const engine::Vec2 high =
                baseline + glyph.offset + engine::Vec2(outline.right(), -outline.top()) * emsPerPixel;
            const engine::Rect letter{low * style.size, high * style.size};
            inked.letters = inked.letters.empty() ? letter
                                                  : engine::Rect{glm::min(inked.letters.min, letter.min),
                                                                 glm::max(inked.letters.max, letter.max)};
        }
    }
    if (!lacksGlyph(block))
        return found;
    // Rare, so each character is shaped alone to find those that lack one.
    for (const char32_t character : QString::fromUtf8(text.data(), std::ssize(text)).toUcs4()) {
        if (drawsNothing(character) || std::ranges::find(found.missing, character) != found.missing.end())
            continue;
        const QByteArray alone = QString::fromUcs4(&character, 1).toUtf8();
        if (lacksGlyph(typesetter_.set({alone.data(), static_cast<std::size_t>(alone.size())}, style, 0)))
            found.missing.push_back(character);
    }
    return found;
}

} // namespace platform
