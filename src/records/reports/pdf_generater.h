#pragma once

#include "engine/base/bitmap.h"
#include "engine/base/signal.h"
#include "engine/scene/routine.h"
#include "records/dashboard/dashboard_tiles.h"
#include "records/reports/get_ready_for_print.h"
#include "records/reports/report_layout.h"

namespace records {

/// Writes the report of a dashboard's task, or the overview of all of the user's tests, to one PDF file in the data
/// folder, and opens it.
class PDFGenerater : public engine::Component {
public:
    /// Copied from the app's data into the data folder in this order, one a frame.
    static constexpr std::array fontFiles{
        "AndikaNewBasic-B.ttf", "arialuni.ttf",         "BMEULJIROTTF.ttf",     "coolvetica compressed rg.ttf",
        "Jaycons.ttf",          "LongCang-Regular.ttf", "NikkyouSans-B6aV.ttf", "RomanCyrillic_Std.ttf"};
    /// The plain sans of the header and of dates, and its italic, among the app's data.
    static constexpr const char* standardFont = "fonts/report_sans.ttf";
    static constexpr const char* standardItalicFont = "fonts/report_sans_italic.ttf";

    /// Points on the page, from its lower left; pixels in a picture of the screen 800 wide.
    struct Cut {
        int x, y, width, height; ///< From the picture's lower left.
        float pageX, pageY;
    };
    static constexpr engine::Vec2 pictureSize{800, 450};
    static constexpr float graph_y_from_bottom = 300, trace_y_from_bottom = 30;
    static constexpr Cut graphCut{225, 20, 530, 100, 32, graph_y_from_bottom};
    static constexpr Cut routeCut{200, 140, 200, 200, 197, trace_y_from_bottom};
    /// The screen is taken at this many times the picture's size, so that the cuts stay sharp on paper.
    static constexpr int sharpness = 3;
    static constexpr std::size_t numof_rows = 37; ///< A result table's rows, with its header.

    engine::Handle<DashboardRect> score, level, foot, distance, type, date;
    engine::Handle<GetReadyForPrint> printing; ///< May be empty.
    /// Where every task shown is a stored test, whatever was launched last, the title says so.
    bool onlyTests = false;
    std::string tex_blankBlack = "art/reports/header_band.svg";
    std::string resourcesFoler;
    std::string fileName = "vimo_stats.pdf";
    std::string path;
    /// With a message for the user when a report could not be written.
    engine::Signal<const std::string&> failed;

    void onStart() override;

    /// In print mode, if the screen has one.
    void startFileGeneration();
    void GenerateFile(const engine::Bitmap& screenTex);
    void GenerateoverviewReport();

    /// The signed-in user's, or with nobody signed in "Test report" or "Training report".
    static std::string reportTitle(bool test);
    std::string reportTitle() const;
    static engine::Bitmap resizeAndCrop(const engine::Bitmap& picture, int width, int height, int cropX, int cropY,
                                        int cropWidth, int cropHeight);
    static std::vector<ReportTable> tasksListTopdfTableList(const training::TaskList& tasks);
    static ReportTable createTable();

    /// Copies the font from the app's data unless the data folder has it whole; says whether it did. Throws
    /// `std::runtime_error` when it cannot.
    static bool copyFont(std::string_view name);
    /// The report fonts in the data folder, by the chosen language; the default for an unknown code.
    static ReportFonts reportFonts();

private:
    struct Remembered {
        std::string score, level, foot, distance, type, dateTitle;
    };

    engine::Routine copyFonts();
    void getWatermarkedImage(ReportLayout& layout, const std::string& dateLine) const;
    /// Writes beside the old report and then takes its place, and opens it; shows why when it cannot.
    void store(ReportLayout& layout);

    Remembered remembered_;
};

} // namespace records
