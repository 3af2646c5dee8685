/*
 * Renders PDF documents to disk and has the pdftotext program read them back, so the checks cover
 * what another reader finds in the file and not only what was drawn. The fonts come from the
 * packaged data folder, and pdftotext has to be installed.
 */
#include "platform/services/pdf_file_writer.h"

#include "core/texts/languages.h"
#include "engine/services/files.h"
#include "platform/services.h"
#include "support/temporary_folder.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

#include <cstdio>

namespace platform {
namespace {

using namespace testing;

// Errors of pdftotext are merged into its output, so a failed check shows them in place of the
// missing text.
std::string textOf(const std::filesystem::path& file) {
    std::string text;
    FILE* pipe = ::popen(("pdftotext '" + file.string() + "' - 2>&1").c_str(), "r");
    char block[4096];
    while (const std::size_t count = std::fread(block, 1, sizeof block, pipe))
        text.append(block, count);
    ::pclose(pipe);
    return text;
}

/// Fonts need the application object, which the app and vimo-drive make.
class PdfFile : public Test {
protected:
    // QGuiApplication keeps referring to argc and argv, so they are declared before it and outlive
    // it. The writer comes last and finds the application ready.
    int argc = 1;
    char name[5] = "test";
    char* argv[1]{name};
    QGuiApplication application{argc, argv};
    testing_support::TemporaryFolder folder;
    PdfFileWriter writer;
};

TEST_F(PdfFile, EachLanguagesReportFontWritesItsOwnName) {
    engine::PdfDocument document;
    auto& page = document.pages.emplace_back();
    float y = 800;
    // One line per language, each in its own font: boxes 30 high at steps of 40, from 800
    // downwards.
    for (const core::Language& language : core::languages) {
        const auto font = packagedDataFolder() / "fonts" / (std::string(language.reportFont) + ".ttf");
        page.texts.push_back({.text = std::string(language.ownName), .box = {{20, y - 30}, {575, y}}, .font = font});
        y -= 40;
    }
    const auto file = folder.path() / "names.pdf";
    ASSERT_FALSE(engine::writeFileAtomically(file, writer.render(document)));
    const std::string text = textOf(file);
    for (const core::Language& language : core::languages)
        EXPECT_THAT(text, HasSubstr(std::string(language.ownName))) << language.code;
}

TEST_F(PdfFile, TakesMissingLettersFromTheFallbacksAndNamesAFontItCannotRead) {
    const auto fonts = packagedDataFolder() / "fonts";
    engine::PdfDocument document{.fallbackFonts = {fonts / "NikkyouSans-B6aV.ttf"}};
    // The kana are not in the main font and must come from the fallback, while the Latin letters
    // around them stay in order in the same text.
    document.pages.emplace_back().texts.push_back(
        {.text = "さくら's test", .box = {{20, 700}, {575, 740}}, .font = fonts / "RomanCyrillic_Std.ttf"});
    const auto file = folder.path() / "mixed.pdf";
    ASSERT_FALSE(engine::writeFileAtomically(file, writer.render(document)));
    EXPECT_THAT(textOf(file), HasSubstr("さくら's test"));

    // The message must name the file, so that whoever reads the error knows which font to look
    // for.
    document.pages.back().texts.back().font = fonts / "missing.ttf";
    EXPECT_THAT([&] { writer.render(document); }, ThrowsMessage<std::runtime_error>(HasSubstr("missing.ttf")));
}

} // namespace
} // namespace platform
