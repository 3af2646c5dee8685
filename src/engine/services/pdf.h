#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/services/service.h"
#include "engine/services/text_style.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// What a page of a PDF file shows, laid out already. Places are in points (1/72 inch) from the page's lower left.
struct PdfPage {
    /// One line, in a TrueType font file that is embedded. It shrinks to fit its box's width and sits in the middle
    /// of its box's height, aligned by `align` along it.
    struct Text {
        std::string text;
        Rect box;
        std::filesystem::path font;
        float size = 12;
        bool bold = false;
        Align align = Align::Start;
        Color color = colors::black;
    };
    /// A rectangle, filled, outlined or both.
    struct Box {
        Rect box;
        float border = 0; ///< 0 for none.
        Color borderColor = colors::black;
        Color fill = colors::clear;
    };
    /// A JPEG file's bytes, or a packaged SVG file drawn as shapes, stretched over its box.
    struct Picture {
        Rect box;
        std::string jpeg;
        std::filesystem::path svg;
    };

    /// Drawn in this order: pictures, then boxes, then texts.
    std::vector<Picture> pictures;
    std::vector<Box> boxes;
    std::vector<Text> texts;
};

struct PdfDocument {
    static constexpr Vec2 a4{595, 842};

    std::string title;
    Vec2 pageSize = a4;
    /// TrueType font files for the texts whose own font lacks some of their letters; the first that has them all is
    /// taken.
    std::vector<std::filesystem::path> fallbackFonts;
    std::vector<PdfPage> pages;
};

/// Makes PDF files.
class PdfWriter : public Service {
public:
    /// How every font is embedded: as a subset addressed by glyph, so that a text of any script fits, with a map back
    /// to its characters, so that it can be selected and searched.
    static constexpr const char* fontEncoding = "Identity-H";

    /// The bytes of the file, which the caller stores as it sees fit. Throws `std::runtime_error`, naming the file,
    /// when a font or a picture cannot be read.
    virtual std::string render(const PdfDocument& document) = 0;
};

inline PdfWriter& pdfWriter() {
    return service<PdfWriter>();
}

} // namespace engine
