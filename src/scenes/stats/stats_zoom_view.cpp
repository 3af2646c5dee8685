/*
 * Builds a full-size layer over a screen for going through single tests: a sidebar with the list
 * and the export button, and beside it the dashboard of the selected test. statsZoomView creates
 * the parts and joins them by handles, so the zoom object knows its layer, statistics and examine
 * part, and that part knows its list, button template and dashboard. Switching the layer on or off
 * switches the screen's other content the opposite way. The screen has to be filled before this is
 * called, because only the children present by then are covered.
 */
#include "scenes/stats/stats_zoom_view.h"

#include "scenes/results/report_export.h"

namespace scenes {
namespace {

using engine::bind;
using engine::Object;
namespace theme = kit::theme;
namespace type = kit::type;

constexpr float sidebarWidth = 265;
constexpr float listSide = 16;
// Ends at 356 + 236 = 592, which leaves 16 units before the export button at 608.
constexpr kit::Place listPlace{listSide, 356, sidebarWidth - 2 * listSide, 236};
constexpr float buttonHeight = 92; ///< Room for the kind, level and score on two lines, as longer languages need.

/// The screen under the zoom view would be drawn for nothing, so it is switched off while the view is open.
class CoversScreen : public engine::Component {
public:
    std::vector<engine::Handle<Object>> covered;

    void onEnable() override { showCovered(false); }
    void onDisable() override { showCovered(true); }

private:
    void showCovered(bool shown) {
        // A covered object may be destroyed while it is on the list, so each handle is tested
        // before use.
        for (const auto& object : covered)
            if (object)
                object->setActive(shown);
    }
};

// The two texts are built empty and named so that they can be found on the finished button. The
// lower one ends at 36 + 50 = 86, leaving the same 6 units below it as above the upper one.
void buildListButton(Object& object) {
    object.add<engine::Area>().place({.height = buttonHeight});
    auto& plate = object.add<engine::Image>();
    plate.color = theme::control;
    plate.cornerRadius = theme::controlRadius;
    kit::text(object, {}, type::small.in(theme::text), {14, 6, listPlace.width - 28, 30}).object().name = "When";
    kit::text(object, {}, type::small.top(), {14, 36, listPlace.width - 28, 50}).object().name = "What";
    kit::makeButton(object, {});
}

} // namespace

records::StatsOneDifficultyZoom& statsZoomView(engine::Object& screen, records::StatisticsB& statistics) {
    Object& root = kit::box(screen, theme::background, {0, 0, 1280, 720}).object();
    root.name = "Zoom";
    auto& covers = root.add<CoversScreen>();
    // The layer itself is left out, since otherwise enabling it would switch it off again at once.
    for (Object* other : screen.children())
        if (other != &root)
            covers.covered.emplace_back(*other);
    root.require<engine::Image>().blocksPointer = true;
    auto& zoom = root.add<records::StatsOneDifficultyZoom>();
    zoom.content = root;
    zoom.statisticsB = statistics;

    Object& content = kit::holder(root, "ZoomContent");
    const ResultDashboard dashboard = resultDashboard(content, "TestDetails");
    auto& examine = root.add<records::StatsExamine>();
    zoom.statsExamine = examine;
    examine.content = content;
    examine.dashboard = dashboard.manager;
    examine.selectedColor = theme::line;
    examine.unselectedColor = theme::control;
    examine.listButton = {"TestButton", buildListButton};
    examine.scrollContent = kit::scrollList(dashboard.sidebar, listPlace, 1, 10).content;

    // Fills the width right of the sidebar, 1280 - 265 = 1015, so the list stays visible beside
    // the message.
    Object& none = kit::holder(root, "NoTests", {sidebarWidth, 112, 1280 - sidebarWidth, 480});
    kit::emptyState(none, "trend", "NoTestsOfKind", "NoTestsOfKindAdvice");
    examine.noDataMessage = none;
    none.setActive(false);

    records::PDFGenerater& report = reportExport(root, dashboard);
    report.onlyTests = true;
    kit::primaryButton(dashboard.sidebar, "ExportPdf", bind(report, &records::PDFGenerater::startFileGeneration),
                       {listSide, 608, sidebarWidth - 2 * listSide, theme::touch});
    kit::backButton(root, bind(zoom, &records::StatsOneDifficultyZoom::showHide));
    // Hidden last, when everything inside is built and joined; the back button's showHide works on
    // this same layer.
    root.setActive(false);
    return zoom;
}

} // namespace scenes
