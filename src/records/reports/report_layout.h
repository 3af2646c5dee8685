#pragma once

#include "engine/services/pdf.h"

#include <optional>

namespace records {

/// One cell of a report's table.
struct ReportCell {
    std::string text;
    float size = 12;
    bool bold = false;
    bool standardFont = false; ///< In the plain sans of dates and the header, not the language's font.
    float border = 0;
    float padding = 2;
    float paddingAbove = -1; ///< Negative: as `padding`.
    engine::Align align = engine::Align::Start;
};

/// Rows of equal columns, which fill 80% of the text's width in the middle of the page.
struct ReportTable {
    std::size_t columns = 1;
    std::vector<std::vector<ReportCell>> rows;
};

/// The fonts of a report, as files.
struct ReportFonts {
    std::filesystem::path text;           ///< The language's font.
    std::filesystem::path standard;       ///< Dates and numbers that need no language.
    std::filesystem::path standardItalic; ///< The header's title and date.
    std::vector<std::filesystem::path> fallbacks;
};

/// Lays a report out from the top of A4 pages down, as a flowing document would: a block that does not fit on the
/// page goes on to the next. Places are in points from the page's lower left.
class ReportLayout {
public:
    static constexpr float marginLeft = 10, marginRight = 10, marginTop = 10;
    /// Printers leave an edge of the paper blank, so nothing flows that far down.
    static constexpr float marginBottom = 36;
    static constexpr float tableShare = 0.8f; ///< Of the width between the margins.
    static constexpr float leading = 1.2f;    ///< A line's height for each point of the letters' size.

    explicit ReportLayout(ReportFonts fonts, std::string title = {});

    const ReportFonts& fonts() const { return fonts_; }
    /// How far down the page the next block starts.
    float cursor() const { return cursor_; }
    std::size_t pageCount() const { return document_.pages.size(); }

    void newPage();
    /// The band at the top of the first page: a light picture with the title and the date over it.
    void headerBand(const std::filesystem::path& picture, const std::string& title, const std::string& date);
    /// A table that does not fit below the cursor but fits on a page starts on the next one.
    void table(const ReportTable& table);
    void paragraph(const std::string& text, float size, float spaceAfter);
    /// At a fixed place on the current page, whatever flows there.
    void picture(engine::PdfPage::Picture picture);

    engine::PdfDocument finish() { return std::move(document_); }

private:
    engine::PdfPage& page() { return document_.pages.back(); }
    float rowHeight(const std::vector<ReportCell>& row) const;
    void cell(const ReportCell& cell, engine::Rect box);
    /// Starts a new page if `height` does not fit below the cursor.
    void makeRoom(float height);

    ReportFonts fonts_;
    engine::PdfDocument document_;
    float cursor_ = 0;
};

} // namespace records
