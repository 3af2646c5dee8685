/*
 * Turns a document into the bytes of a PDF, held in memory. For each page, render draws pictures,
 * boxes and texts through one PageDrawing, which converts the document's coordinates to the
 * painter's. A text is first split by runsOf into runs of one font each, then measured, shrunk if
 * needed and drawn run by run. Fonts are loaded on first use and kept for later documents. A
 * picture or font that cannot be read ends the rendering with an exception.
 */
#include "platform/services/pdf_file_writer.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>

#include <stdexcept>

namespace platform {
namespace {

using engine::PdfPage;

/// So that one painter unit is one point.
constexpr int pointsPerInch = 72;
/// The least share of its size that a text shrinks to before it is let run over its box.
constexpr qreal smallestShare = 0.5;

QColor toQColor(engine::Color color) {
    return QColor::fromRgbF(color.r, color.g, color.b, color.a);
}

class PageDrawing {
public:
    PageDrawing(QPainter& painter, float pageHeight) : painter_(painter), height_(pageHeight) {}

    // Document boxes count y upwards from the foot of the page, while the painter counts downwards
    // from the top. On a page 800 high, a box from y 700 to 750 lands at 50 and stays 50 high.
    QRectF place(engine::Rect box) const { return {box.min.x, height_ - box.max.y, box.width(), box.height()}; }

    void draw(const PdfPage::Picture& picture) {
        // A picture with an SVG path is drawn from that file, and its JPEG bytes are then ignored.
        if (!picture.svg.empty()) {
            QSvgRenderer art(QString::fromStdString(picture.svg.string()));
            if (!art.isValid())
                throw std::runtime_error("Cannot read the picture " + picture.svg.string());
            art.render(&painter_, place(picture.box));
            return;
        }
        const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(picture.jpeg.data()),
                                              static_cast<int>(picture.jpeg.size()), "JPEG");
        if (image.isNull())
            throw std::runtime_error("Cannot read a picture for the report");
        painter_.drawImage(place(picture.box), image);
    }

    void draw(const PdfPage::Box& box) {
        const QRectF rect = place(box.box);
        if (box.fill.a > 0)
            painter_.fillRect(rect, toQColor(box.fill));
        // Zero must be skipped, because Qt draws a pen of width 0 as a thin line, not as nothing.
        if (box.border > 0) {
            painter_.setPen(QPen(toQColor(box.borderColor), box.border));
            painter_.setBrush(Qt::NoBrush);
            // A pen is centred on its line, so the outline is drawn half a width inside to stay in the box.
            const qreal half = box.border / 2;
            painter_.drawRect(rect.adjusted(half, half, -half, -half));
        }
    }

    void draw(const PdfPage::Text& text, const std::vector<PdfFileWriter::Run>& runs) {
        if (runs.empty())
            return;
        const auto fontOf = [&](const PdfFileWriter::Run& run, qreal size) {
            QFont font(run.font->family);
            // Keeps Qt from substituting fonts itself, since runsOf has already chosen one for
            // each letter.
            font.setStyleStrategy(QFont::NoFontMerging);
            font.setBold(text.bold);
            font.setPointSizeF(size);
            return font;
        };
        // Measured for the PDF device, so that the widths are in the same points as the boxes.
        const auto widthAt = [&](qreal size) {
            qreal width = 0;
            for (const PdfFileWriter::Run& run : runs)
                width += QFontMetricsF(fontOf(run, size), painter_.device()).horizontalAdvance(run.letters);
            return width;
        };
        qreal size = text.size;
        // In a box 100 wide, a text of size 12 that measures 160 shrinks to 7.5. One that measures
        // 400 would need a quarter, so it stops at half, size 6, and runs over.
        if (const qreal width = widthAt(size); width > text.box.width() && width > 0)
            size *= std::max(smallestShare, text.box.width() / width);

        const QRectF box = place(text.box);
        const qreal width = widthAt(size);
        // A text that is still too wide runs over on the right if aligned to the start, on both
        // sides if centred, and otherwise on the left.
        qreal x = text.align == engine::Align::Start    ? box.left()
                  : text.align == engine::Align::Centre ? box.center().x() - width / 2
                                                        : box.right() - width;
        const QFontMetricsF first(fontOf(runs.front(), size), painter_.device());
        // Centres the line by the first run's font, and the other runs share its baseline. With a
        // box centre at 50, ascent 9 and descent 3, the baseline is 53 and the line spans 44 to
        // 56.
        const qreal baseline = box.center().y() + (first.ascent() - first.descent()) / 2;
        painter_.setPen(toQColor(text.color));
        for (const PdfFileWriter::Run& run : runs) {
            const QFont font = fontOf(run, size);
            painter_.setFont(font);
            painter_.drawText(QPointF(x, baseline), run.letters);
            x += QFontMetricsF(font, painter_.device()).horizontalAdvance(run.letters);
        }
    }

private:
    QPainter& painter_;
    float height_;
};

} // namespace

// The returned reference stays valid while more fonts are added, because a std::map does not move
// its entries. The runs rely on this when they point to their fonts.
const PdfFileWriter::Font& PdfFileWriter::font(const std::filesystem::path& file) {
    if (const auto known = fonts_.find(file); known != fonts_.end())
        return known->second;
    const QString name = QString::fromStdString(file.string());
    const int id = QFontDatabase::addApplicationFont(name);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw std::runtime_error("Cannot read the font " + file.string());
    return fonts_.emplace(file, Font{families.front(), QRawFont(name, pointsPerInch)}).first->second;
}

std::vector<PdfFileWriter::Run> PdfFileWriter::runsOf(const PdfPage::Text& text, const engine::PdfDocument& document) {
    const Font& own = font(text.font);
    std::vector<Run> runs;
    const QString letters = QString::fromStdString(text.text);
    // Goes by whole code points, so a character that takes two UTF-16 units is looked up and kept
    // as one.
    for (const char32_t letter : letters.toUcs4()) {
        const Font* chosen = &own;
        // Spaces and the like go with whatever comes before them.
        if (!QChar::isSpace(letter) && !own.letters.supportsCharacter(letter)) {
            // If no fallback has the letter either, it stays with the text's own font.
            for (const std::filesystem::path& file : document.fallbackFonts)
                if (const Font& other = font(file); other.letters.supportsCharacter(letter)) {
                    chosen = &other;
                    break;
                }
        } else if (QChar::isSpace(letter) && !runs.empty()) {
            chosen = runs.back().font;
        }
        // A new run starts only when the font changes. If just the omega in "abΩ c" needs a
        // fallback, the runs are "ab", "Ω " with its space, and "c".
        if (runs.empty() || runs.back().font != chosen)
            runs.push_back({{}, chosen});
        runs.back().letters += QString::fromUcs4(&letter, 1);
    }
    return runs;
}

std::string PdfFileWriter::render(const engine::PdfDocument& document) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter writer(&bytes);
    writer.setResolution(pointsPerInch);
    writer.setTitle(QString::fromStdString(document.title));
    writer.setCreator("ViMo");
    writer.setPageSize(QPageSize(QSizeF(document.pageSize.x, document.pageSize.y), QPageSize::Point));
    writer.setPageMargins({});

    // Declared after the writer and the buffer, so that if a picture or font throws, the painter
    // is destroyed before what it draws on.
    QPainter painter;
    if (!painter.begin(&writer))
        throw std::runtime_error("Cannot start a PDF file");
    PageDrawing drawing(painter, document.pageSize.y);
    bool first = true;
    for (const PdfPage& page : document.pages) {
        // The writer starts with a page already open, so a new one is asked for before each page
        // but the first.
        if (!std::exchange(first, false))
            writer.newPage();
        // Later drawing covers earlier, so boxes lie over pictures and texts over both, whatever
        // order the document was built in.
        for (const PdfPage::Picture& picture : page.pictures)
            drawing.draw(picture);
        for (const PdfPage::Box& box : page.boxes)
            drawing.draw(box);
        for (const PdfPage::Text& text : page.texts)
            drawing.draw(text, runsOf(text, document));
    }
    // Ending the painter completes the PDF, so the bytes are taken only after it.
    painter.end();
    return bytes.data().toStdString();
}

} // namespace platform
