/*
 * Fills a PDF document from the top of the page down, with `cursor_` as the shared state: the
 * height at which the next block starts. The header band, tables and paragraphs first ask
 * `makeRoom` for their height, then add boxes, texts and pictures to the last page, then lower the
 * cursor. `picture` neither reads nor moves the cursor. `finish` moves the document out, so it
 * comes after the last block.
 */
#include "records/reports/report_layout.h"

namespace records {
namespace {

using engine::PdfPage;
using engine::Rect;

constexpr float pageWidth = engine::PdfDocument::a4.x;
constexpr float pageHeight = engine::PdfDocument::a4.y;
constexpr float textWidth = pageWidth - ReportLayout::marginLeft - ReportLayout::marginRight;

/// The header band's measures: a template as wide as the page, with a narrower picture at its lower left.
constexpr engine::Vec2 bandTemplate{595, 250};
constexpr engine::Vec2 bandPicture{575, 250};
constexpr float bandTextX = 297.5f;
constexpr float titleY = 105, titleSize = 30;
constexpr float dateY = 75, dateSize = 16;

} // namespace

ReportLayout::ReportLayout(ReportFonts fonts, std::string title) : fonts_(std::move(fonts)) {
    document_.title = std::move(title);
    document_.fallbackFonts = fonts_.fallbacks;
    // `page()` takes the last page, so there has to be one before any block is added.
    newPage();
}

void ReportLayout::newPage() {
    document_.pages.emplace_back();
    cursor_ = pageHeight - marginTop;
}

// The second test keeps an empty page from being left behind: a block taller than a page is drawn
// from the top of the current one and runs past the margin. The one point of slack allows for
// rounding in the cursor.
void ReportLayout::makeRoom(float height) {
    if (cursor_ - height < marginBottom && cursor_ < pageHeight - marginTop - 1)
        newPage();
}

void ReportLayout::headerBand(const std::filesystem::path& picture, const std::string& title, const std::string& date) {
    makeRoom(bandTemplate.y);
    const engine::Vec2 corner{marginLeft, cursor_ - bandTemplate.y};
    page().pictures.push_back({.box = {corner, corner + bandPicture}, .svg = picture});
    const auto line = [&](const std::string& text, float y, float size) {
        const engine::Vec2 centre = corner + engine::Vec2{bandTextX, y};
        page().texts.push_back({.text = text,
                                .box = Rect::around(centre, {bandPicture.x - 2 * marginLeft, size * leading}),
                                .font = fonts_.standardItalic,
                                .size = size,
                                .align = engine::Align::Centre});
    };
    line(title, titleY, titleSize);
    if (!date.empty())
        line(date, dateY, dateSize);
    cursor_ -= bandTemplate.y;
}

// The tallest cell sets the height, and each cell counts as one line of text: size 12 with padding
// 2 gives 2 + 14.4 + 2 = 18.4 points. A row without cells is 0 high.
float ReportLayout::rowHeight(const std::vector<ReportCell>& row) const {
    float highest = 0;
    for (const ReportCell& cell : row) {
        const float above = cell.paddingAbove < 0 ? cell.padding : cell.paddingAbove;
        highest = std::max(highest, above + cell.size * leading + cell.padding);
    }
    return highest;
}

void ReportLayout::cell(const ReportCell& cell, Rect box) {
    if (cell.border > 0)
        page().boxes.push_back({.box = box, .border = cell.border});
    if (cell.text.empty())
        return;
    const float above = cell.paddingAbove < 0 ? cell.padding : cell.paddingAbove;
    const Rect inner{{box.min.x + cell.padding, box.min.y + cell.padding},
                     {box.max.x - cell.padding, box.max.y - above}};
    page().texts.push_back({.text = cell.text,
                            .box = inner,
                            .font = cell.standardFont ? fonts_.standard : fonts_.text,
                            .size = cell.size,
                            .bold = cell.bold,
                            .align = cell.align});
}

void ReportLayout::table(const ReportTable& table) {
    const float width = textWidth * tableShare;
    const float left = marginLeft + (textWidth - width) / 2;
    const float columnWidth = width / static_cast<float>(std::max<std::size_t>(table.columns, 1));
    float whole = 0;
    for (const std::vector<ReportCell>& row : table.rows)
        whole += rowHeight(row);
    // A table that would fit on an empty page is kept whole; a taller one starts at the cursor and
    // breaks between rows in the loop below.
    if (whole <= pageHeight - marginTop - marginBottom)
        makeRoom(whole);
    for (const std::vector<ReportCell>& row : table.rows) {
        const float height = rowHeight(row);
        makeRoom(height);
        // Cells past the table's columns are left out, and a short row leaves its right side
        // blank.
        for (std::size_t column = 0; column < row.size() && column < table.columns; ++column) {
            const float x = left + columnWidth * static_cast<float>(column);
            cell(row[column], {{x, cursor_ - height}, {x + columnWidth, cursor_}});
        }
        cursor_ -= height;
    }
}

void ReportLayout::paragraph(const std::string& text, float size, float spaceAfter) {
    const float height = size * leading;
    makeRoom(height);
    page().texts.push_back({.text = text,
                            .box = {{marginLeft, cursor_ - height}, {pageWidth - marginRight, cursor_}},
                            .font = fonts_.text,
                            .size = size,
                            .align = engine::Align::Centre});
    // `spaceAfter` is not part of the room asked for, so a paragraph still fits where just the
    // space after it would not.
    cursor_ -= height + spaceAfter;
}

void ReportLayout::picture(PdfPage::Picture picture) {
    page().pictures.push_back(std::move(picture));
}

} // namespace records
