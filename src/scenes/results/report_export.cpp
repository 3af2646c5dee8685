#include "scenes/results/report_export.h"

#include "records/charts/score_bars.h"
#include "records/dashboard/examine_trace_route.h"
#include "records/reports/pdf_export.h"
#include "scenes/kit/widgets.h"

namespace scenes {
namespace {

using engine::Handle;
using engine::Object;
using records::GetReadyForPrint;
namespace theme = kit::theme;

/// On paper the cards turn white, their words, numbers and the route black, and their tracks and axes grey, so that
/// both the route and the graph read in print. Coloured parts, such as the target and the bars, keep their colours.
void sortForPrint(GetReadyForPrint& print, Object& card) {
    print.toWhiteImages.emplace_back(card);
    for (Object* object : card.hierarchy(engine::Search::Everything)) {
        if (object == &card)
            continue;
        if (object->get<engine::Text>() || object->get<records::RouteLine>() || object->get<records::ScoreBars>())
            print.toBlackImages.emplace_back(*object);
        else if (const auto* image = object->get<engine::Image>();
                 image && (image->color == theme::control || image->color == theme::line))
            print.toGrayImages.emplace_back(*object);
    }
}

} // namespace

records::PDFGenerater& reportExport(engine::Object& screen, const ResultDashboard& dashboard) {
    records::TestTrainingDashboardManager& manager = dashboard.manager;
    Object& root = manager.object();
    auto& print = root.add<GetReadyForPrint>();
    for (Object* views : {&dashboard.testViews, &dashboard.trainingViews})
        for (Object* card : views->children())
            sortForPrint(print, *card);
    // The graph's y series comes and goes with the task shown; its slot is the grey list's last.
    print.toGrayImages.emplace_back();
    manager.graph->ySeriesDrawn.add([slot = Handle(print)](Object& series) { slot->toGrayImages.back() = series; });

    auto& exporter = root.add<records::PDFexport>();
    exporter.printing = print;
    auto& report = root.add<records::PDFGenerater>();
    report.printing = print;
    report.score = manager.score;
    report.level = manager.difficulty;
    report.foot = manager.dashFooting;
    report.distance = manager.taskDistance;
    report.type = manager.taskType;
    report.date = manager.dateTime;

    core::Snackbar& message = kit::snackbar(screen);
    report.failed.add([bar = Handle(message)](const std::string& why) {
        bar->title->text = why;
        bar->show();
    });
    return report;
}

} // namespace scenes
