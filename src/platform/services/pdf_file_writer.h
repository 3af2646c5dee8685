#pragma once

#include "engine/services/pdf.h"

#include <QRawFont>

#include <map>

namespace platform {

/// Draws documents on PDF pages, with the fonts embedded as subsets, so that their text can be selected and found.
class PdfFileWriter : public engine::PdfWriter {
public:
    std::string render(const engine::PdfDocument& document) override;

private:
    struct Font {
        QString family;
        QRawFont letters; ///< To see which characters it has.
    };

    const Font& font(const std::filesystem::path& file);
    /// The first of the text's font and the fallbacks that has every letter; the text's own if none has.
    const Font& fontFor(const engine::PdfPage::Text& text, const engine::PdfDocument& document);

    std::map<std::filesystem::path, Font> fonts_;
};

} // namespace platform
