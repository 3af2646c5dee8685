/*
 * Builds the results side of the training screen and gives the manager handles to its parts. The
 * dashboard supplies the views, the button row and the sidebar, and this code adds the score, the
 * save, export and replay buttons, the error message and the saved notice. The results and the
 * notice are separate sliding panels on the screen, so each can come and go alone.
 */
#include "scenes/results/report_export.h"
#include "scenes/training/sliding_panel.h"
#include "scenes/training/training_panels.h"

namespace scenes::trainingScreen {
namespace {

using engine::Object;
using training::TrainingManager;
namespace theme = kit::theme;
namespace type = kit::type;

constexpr float sideWidth = 201;

// Each call adds another component to the same holder, so the returned reference is what tells the
// sets apart; looking one up by type would not.
core::HideShowGO& showHideSet(Object& holder, Object& views) {
    auto& set = holder.add<core::HideShowGO>();
    set.hideElements = {views};
    set.useSetActive = true;
    return set;
}

/// Lies over the sidebar's free middle, and stays when the results go.
void addSavedNotice(Object& screen, TrainingManager& manager) {
    Object& panel =
        slidingPanel(screen, "SavedNotice", {theme::margin, 348, sideWidth, 128}, {-24, 0}, training::tags::saved)
            .object();
    kit::picture(panel, "icons/check", {-4, 6, 36, 36}, theme::accent);
    kit::text(panel, "ResultsSaved", type::label.in(theme::accent), {40, 0, sideWidth - 40, 48});
    manager.Btnstart = kit::primaryButton(panel, "StartAgain", engine::bind(manager, &TrainingManager::Replay),
                                          {0, 64, sideWidth, theme::touch})
                           .object();
    // Hidden at first, so the notice can appear without its button.
    manager.Btnstart->setActive(false);
}

// Belongs to the sidebar, so unlike the saved notice it slides and fades with the results. It
// starts inactive.
Object& addSaveError(Object& sidebar) {
    Object& message = kit::text(sidebar, "ResultsNotSaved", type::small.top().in(theme::danger),
                                {theme::margin, 336, sideWidth + 20, 124})
                          .object();
    message.setActive(false);
    return message;
}

} // namespace

training::SlideAnimation& addResults(Object& screen, TrainingManager& manager) {
    // Read once, while the screen is built, and it decides only the title. The sets for both kinds
    // of session are filled either way.
    const bool isTest = core::MasterManager::gameType == core::MasterManager::GameType::test;
    auto& panel = slidingPanel(screen, "Results", wholeScreen, {-24, 0}, training::tags::results);
    const ResultDashboard dashboard = resultDashboard(panel.object(), isTest ? "RunTestResults" : "RunTrainingResults");
    manager.testTrainingDashboardManager = dashboard.manager;
    manager.hideShowTestRelatedObjects = showHideSet(panel.object(), dashboard.testViews);
    manager.hideShowTrainingRelatedObjects = showHideSet(panel.object(), dashboard.trainingViews);
    manager.totalScoreText = kit::text(panel.object(), {}, type::note.right(), {928, 96, 320, 32});

    manager.BtnSave =
        kit::primaryButton(dashboard.buttons, "Save", engine::bind(manager, &TrainingManager::save)).object();
    // The report has to exist before the export button, whose click is bound to it.
    records::PDFGenerater& report = reportExport(screen, dashboard);
    manager.BtnExport =
        kit::button(dashboard.buttons, "ExportPdf", engine::bind(report, &records::PDFGenerater::startFileGeneration))
            .object();
    kit::button(dashboard.buttons, "Replay", engine::bind(manager, &TrainingManager::Replay));
    manager.saveError = addSaveError(dashboard.sidebar);
    // Added after the results panel, so that it follows it among the screen's children.
    addSavedNotice(screen, manager);
    return panel;
}

} // namespace scenes::trainingScreen
