#pragma once

#include "engine/services/pdf.h"

#include <QRawFont>

#include <map>

namespace platform {

/// Draws documents on PDF pages, with the fonts embedded as subsets, so that their text can be selected and found.
class PdfFileWriter : public engine::PdfWriter {
public:
    struct Font {
        QString family;
        QRawFont letters; ///< To see which characters it has.
    };
    /// Some of a text in one font.
    struct Run {
        QString letters;
        const Font* font;
    };

    std::string render(const engine::PdfDocument& document) override;

private:
    const Font& font(const std::filesystem::path& file);
    /// Each letter is set in the text's own font if it has it, else in the first fallback that has it.
    std::vector<Run> runsOf(const engine::PdfPage::Text& text, const engine::PdfDocument& document);

    std::map<std::filesystem::path, Font> fonts_;
};

} // namespace platform
