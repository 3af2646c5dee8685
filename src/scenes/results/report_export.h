#pragma once

#include "records/reports/pdf_generater.h"
#include "scenes/results/result_dashboard.h"

namespace scenes {

/// Lets a dashboard be exported as a PDF report: in print colours, with a message on the screen when the report
/// cannot be written. Add it after everything else on the screen, so that its message lies on top.
records::PDFGenerater& reportExport(engine::Object& screen, const ResultDashboard& dashboard);

} // namespace scenes
