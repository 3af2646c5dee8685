#include "records/reports/pdf_generater.h"

#include "accounts/user.h"
#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "core/texts/localization_manager.h"
#include "core/texts/text.h"
#include "engine/services/imaging.h"
#include "engine/services/locale.h"
#include "engine/services/number_text.h"
#include "engine/services/resources.h"
#include "engine/services/storage.h"
#include "records/database/sql_helper.h"
#include "records/reports/pdf_export.h"

namespace records {
namespace {

using core::ManagerScript;
namespace fs = std::filesystem;

constexpr std::size_t tileColumns = 5;
constexpr int pageMiddle = 297; ///< Points from the left; pictures are centred on it.
constexpr float tilePaddingAbove = 50;
constexpr float font_title = 14, font_value = 20;
constexpr float summarySize = 30, table_placing = 300; ///< Above the summary, below the header.
constexpr float sectionSize = 30, sectionSpaceAfter = 60;
constexpr float headerCellSize = 12, scoreCellSize = 8, tablecell_padding = 5, cellBorder = 1;
/// Above and below a score, so that a whole table of 36 rows fits on the page under its section's title.
constexpr float scorePadding = 4;
constexpr std::size_t resultColumns = 4;
constexpr const char* fontFolder = "fonts/";

fs::path dataFolder() {
    return engine::storage().folder();
}

ReportCell centred(std::string text, float size, bool bold = false) {
    return {.text = std::move(text), .size = size, .bold = bold, .align = engine::Align::Centre};
}

ReportCell ruled(std::string text, float size) {
    ReportCell cell = centred(std::move(text), size, true);
    cell.border = cellBorder;
    cell.padding = tablecell_padding;
    return cell;
}

ReportCell scoreCell(std::string text) {
    ReportCell cell = ruled(std::move(text), scoreCellSize);
    cell.padding = scorePadding;
    return cell;
}

/// What a writer gives a cell that nobody styles: a thin box and the plain sans.
ReportCell plainCell(std::string text = {}) {
    return {.text = std::move(text), .standardFont = true, .border = cellBorder / 2};
}

} // namespace

void PDFGenerater::onStart() {
    resourcesFoler = dataFolder().string();
    path = resourcesFoler + "/" + fileName;
    ManagerScript::logcat("path: {}", path);
    start(copyFonts());
}

bool PDFGenerater::copyFont(std::string_view name) {
    const fs::path target = dataFolder() / name;
    const std::string packaged = fontFolder + std::string(name);
    std::error_code unknown;
    if (const std::optional<std::string> source = engine::resources().path(packaged);
        source && fs::file_size(target, unknown) == fs::file_size(*source, unknown))
        return false;
    const std::optional<std::string> bytes = engine::resources().read(packaged);
    if (!bytes)
        throw std::runtime_error(fmt::format("The app's data lack the font {}", name));
    // Written whole or not at all, so that a copy cut short leaves no half font behind.
    if (const std::error_code failure = engine::writeFileAtomically(target, *bytes))
        throw std::runtime_error(fmt::format("Cannot copy the font {}: {}", name, failure.message()));
    return true;
}

engine::Routine PDFGenerater::copyFonts() {
    // A copy that was cut short, even in the last font, is finished: every font is held to its packaged size.
    for (const char* name : fontFiles) {
        try {
            if (copyFont(name))
                co_await engine::nextFrame();
        } catch (const std::exception& error) {
            ManagerScript::logcatError("{}", error.what());
            co_return;
        }
    }
}

ReportFonts PDFGenerater::reportFonts() {
    const fs::path folder = dataFolder();
    std::string code = core::LocalizationManager::getCurrentFontCode();
    if (std::ranges::find(fontFiles, code + ".ttf") == fontFiles.end())
        code = core::LocalizationManager::defaultFont;
    ReportFonts fonts{.text = folder / (code + ".ttf")};
    // A name in another script than the language's is set in the font of a language that writes it: the Latin and
    // Cyrillic one, then Japanese, Chinese, Korean and Greek.
    for (const char* name :
         {"RomanCyrillic_Std.ttf", "NikkyouSans-B6aV.ttf", "LongCang-Regular.ttf", "BMEULJIROTTF.ttf", "arialuni.ttf"})
        fonts.fallbacks.push_back(folder / name);
    fonts.standard = engine::resources().path(standardFont).value_or(standardFont);
    fonts.standardItalic = engine::resources().path(standardItalicFont).value_or(standardItalicFont);
    return fonts;
}

std::string PDFGenerater::reportTitle() const {
    return reportTitle(onlyTests || core::MasterManager::gameType == core::MasterManager::GameType::test);
}

std::string PDFGenerater::reportTitle(bool test) {
    const auto& user = accounts::SignedInUser::currentUser;
    return (user ? user->username + "'s t" : std::string("T")) + (test ? "est report" : "raining report");
}

engine::Bitmap PDFGenerater::resizeAndCrop(const engine::Bitmap& picture, int width, int height, int cropX, int cropY,
                                           int cropWidth, int cropHeight) {
    const engine::Bitmap sized =
        picture.width == width && picture.height == height ? picture : engine::imaging().resize(picture, width, height);
    return sized.crop(cropX, cropY, cropWidth, cropHeight);
}

void PDFGenerater::startFileGeneration() {
    if (printing)
        printing->printMode(true);
    engine::Bitmap screen;
    try {
        screen = engine::imaging().captureScreen(static_cast<int>(pictureSize.x) * sharpness);
    } catch (const std::exception& error) {
        ManagerScript::logcatError("Cannot take a picture of the screen: {}", error.what());
    }
    if (printing)
        printing->printMode(false);
    if (screen.empty())
        return failed.emit(core::text("ReportNotWritten"));
    GenerateFile(screen);
}

void PDFGenerater::getWatermarkedImage(ReportLayout& layout, const std::string& dateLine) const {
    const std::optional<std::string> band = engine::resources().path(tex_blankBlack);
    layout.headerBand(band.value_or(tex_blankBlack), reportTitle(), dateLine);
}

void PDFGenerater::GenerateFile(const engine::Bitmap& screenTex) {
    ManagerScript::logcat("path: {}", path);
    remembered_ = {score->getValueString(),    level->getValueString(), foot->getValueString(),
                   distance->getValueString(), type->getValueString(),  date->getTitleString()};
    ReportLayout layout(reportFonts(), reportTitle());
    getWatermarkedImage(layout, remembered_.dateTitle);

    ReportTable tiles{.columns = tileColumns};
    auto& names = tiles.rows.emplace_back();
    for (const char* key : {"Level", "Position", "Distance", "Type", "TotalScore"})
        names.push_back(centred(core::text(key), font_title));
    auto& values = tiles.rows.emplace_back();
    for (const std::string* value :
         {&remembered_.level, &remembered_.foot, &remembered_.distance, &remembered_.type, &remembered_.score})
        values.push_back(centred(*value, font_value));
    for (auto& row : tiles.rows)
        for (ReportCell& cell : row)
            cell.paddingAbove = tilePaddingAbove;
    layout.table(tiles);

    const int scale = std::max(1, static_cast<int>(std::lround(screenTex.width / pictureSize.x)));
    const int width = static_cast<int>(pictureSize.x) * scale, height = static_cast<int>(pictureSize.y) * scale;
    try {
        for (const Cut& cut : {graphCut, routeCut}) {
            const engine::Bitmap part =
                resizeAndCrop(screenTex, width, height, cut.x * scale, height - (cut.y + cut.height) * scale,
                              cut.width * scale, cut.height * scale);
            const engine::Vec2 corner{static_cast<float>(pageMiddle - cut.width / 2), cut.pageY};
            layout.picture({.box = {corner, corner + engine::Vec2(cut.width, cut.height)},
                            .jpeg = engine::imaging().encodeJpeg(part)});
        }
    } catch (const std::exception& error) {
        ManagerScript::logcatError("Cannot cut the pictures for the report: {}", error.what());
        return failed.emit(core::text("ReportNotWritten"));
    }
    store(layout);
}

void PDFGenerater::GenerateoverviewReport() {
    const auto& user = accounts::SignedInUser::currentUser;
    if (!user)
        return;
    ReportLayout layout(reportFonts(), reportTitle());
    getWatermarkedImage(layout, remembered_.dateTitle);

    const training::TaskList statics = SQLhelper::getAllTasks(user->userid, false);
    const training::TaskList dynamics = SQLhelper::getAllTasks(user->userid, true);
    ReportTable summary{.columns = 2};
    summary.rows = {
        {centred(core::text("StaticTests"), summarySize), centred(core::text("DynamicTests"), summarySize)},
        {centred(std::to_string(statics.size()), summarySize), centred(std::to_string(dynamics.size()), summarySize)}};
    for (ReportCell& cell : summary.rows.front())
        cell.paddingAbove = table_placing;
    layout.table(summary);

    for (const auto& [key, tasks] : {std::pair{"StaticTests", &statics}, std::pair{"DynamicTests", &dynamics}}) {
        layout.newPage();
        layout.paragraph(core::text(key), sectionSize, sectionSpaceAfter);
        for (const ReportTable& table : tasksListTopdfTableList(*tasks))
            layout.table(table);
    }
    store(layout);
}

ReportTable PDFGenerater::createTable() {
    ReportTable table{.columns = resultColumns};
    auto& header = table.rows.emplace_back();
    for (const char* key : {"DateTime", "Easy", "Medium", "Hard"})
        header.push_back(ruled(core::text(key), headerCellSize));
    return table;
}

std::vector<ReportTable> PDFGenerater::tasksListTopdfTableList(const training::TaskList& tasks) {
    std::vector<ReportTable> tables;
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        if (index % (numof_rows - 1) == 0)
            tables.push_back(createTable());
        const training::TaskVimo& task = *tasks[index];
        auto& row = tables.back().rows.emplace_back();
        row.push_back(plainCell(engine::locale().dateTimeText(task.actionTime)));
        for (int level = 0; level < static_cast<int>(training::difficultyCount); ++level)
            row.push_back(level == task.level ? scoreCell(engine::floatText(task.finishedScore)) : plainCell());
    }
    return tables;
}

void PDFGenerater::store(ReportLayout& layout) {
    std::string bytes;
    try {
        for (const char* name : fontFiles)
            copyFont(name);
        bytes = engine::pdfWriter().render(layout.finish());
    } catch (const std::exception& error) {
        ManagerScript::logcatError("Cannot write the report: {}", error.what());
        return failed.emit(core::text("ReportNotWritten"));
    }
    if (const std::error_code failure = engine::writeFileAtomically(path, bytes)) {
        ManagerScript::logcatError("Cannot write the report {}: {}", path, failure.message());
        return failed.emit(core::text("ReportNotWritten"));
    }
    PrintFiles(path);
}

} // namespace records
