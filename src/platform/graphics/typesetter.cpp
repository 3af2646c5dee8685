#include "platform/graphics/typesetter.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int unlimitedWidth = 4'000'000;

bool isDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

/// Inter, with the Japanese forms of the characters that Chinese, Japanese and Korean share; for Chinese and Korean,
/// the face of their own forms alone. (Qt keeps the face that it first fell back on for each first family, so a
/// language of its own must come first to be drawn in its forms.)
QStringList familiesFor(std::string_view language) {
    if (language.starts_with("zh"))
        return {"Noto Sans CJK SC"};
    if (language.starts_with("ko"))
        return {"Noto Sans CJK KR"};
    return {"Inter", "Noto Sans CJK JP"};
}

QFont fontFor(const engine::TextStyle& style) {
    QFont font(familiesFor(engine::textLanguage()));
    font.setPixelSize(Typesetter::pixelsPerEm);
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(!style.tabularDigits);
    return font;
}

QTextOption optionFor(bool wrap) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WordWrap);
    if (!wrap)
        option.setFlags(QTextOption::IncludeTrailingSpaces); // A caret stands behind them.
    return option;
}

} // namespace

const TextBlock& Typesetter::set(std::string_view text, const engine::TextStyle& style, float wrapWidth) {
    // One pixel to spare, so that a text still fits the very width that it was measured to have.
    const float pixels = wrapWidth > 0 && style.size > 0 ? std::ceil(wrapWidth / style.size * pixelsPerEm) + 1 : 0;
    const int wrapPixels = static_cast<int>(std::min<float>(pixels, unlimitedWidth));
    constexpr std::size_t overhead = 16;
    return blocks_.get(
        {wrapPixels, style.weight, style.tabularDigits, engine::textLanguage(), std::string(text)},
        [&] { return shape(QString::fromUtf8(text.data(), std::ssize(text)), style, wrapPixels); },
        text.size() + overhead);
}

TextBlock Typesetter::shape(QString text, const engine::TextStyle& style, int wrapPixels) {
    text.replace(u'\n', QChar::LineSeparator);
    // Qt cannot ask a font for its tabular figures, so every digit is given the room of a zero.
    QString shaped = text;
    if (style.tabularDigits)
        std::replace_if(shaped.begin(), shaped.end(), isDigit, u'0');

    QTextLayout layout(shaped, fontFor(style));
    layout.setTextOption(optionFor(wrapPixels > 0));
    layout.setCacheEnabled(true);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(wrapPixels > 0 ? wrapPixels : unlimitedWidth);
    layout.endLayout();

    TextBlock block;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine source = layout.lineAt(i);
        TextBlock::Line& line = block.lines.emplace_back(collect(source));
        if (style.tabularDigits)
            restoreDigits(line, QStringView(text).mid(source.textStart(), source.textLength()));
        block.width = std::max(block.width, line.width);
    }
    return block;
}

TextBlock::Line Typesetter::collect(const QTextLine& source) {
    TextBlock::Line line{.width = static_cast<float>(source.naturalTextWidth()) / pixelsPerEm};
    for (const QGlyphRun& run : source.glyphRuns()) {
        const int font = numberOf(run.rawFont());
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const engine::Vec2 offset(positions[i].x(), source.ascent() - positions[i].y());
            line.glyphs.push_back({font, indexes[i], offset / static_cast<float>(pixelsPerEm)});
        }
    }
    std::ranges::stable_sort(line.glyphs, {}, [](const TextBlock::Glyph& glyph) { return glyph.offset.x; });
    return line;
}

void Typesetter::restoreDigits(TextBlock::Line& line, QStringView text) const {
    auto digit = std::find_if(text.begin(), text.end(), isDigit);
    for (TextBlock::Glyph& glyph : line.glyphs) {
        if (digit == text.end())
            return;
        const QRawFont& face = font(glyph.font);
        const QList<quint32> zeroAndDigit = face.glyphIndexesForString(QString(u'0') + *digit);
        if (glyph.index != zeroAndDigit[0])
            continue;
        const QList<QPointF> advances = face.advancesForGlyphIndexes(zeroAndDigit, QRawFont::UseDesignMetrics);
        glyph.index = zeroAndDigit[1];
        glyph.offset.x += static_cast<float>(advances[0].x() - advances[1].x()) / 2 / pixelsPerEm;
        digit = std::find_if(digit + 1, text.end(), isDigit);
    }
}

int Typesetter::numberOf(const QRawFont& font) {
    auto known = std::ranges::find_if(fonts_, [&](const QRawFont& other) {
        return other == font || (other.familyName() == font.familyName() && other.styleName() == font.styleName() &&
                                 other.weight() == font.weight());
    });
    if (known == fonts_.end())
        known = fonts_.insert(known, font);
    return static_cast<int>(known - fonts_.begin());
}

} // namespace platform
