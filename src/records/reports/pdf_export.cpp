#include "records/reports/pdf_export.h"

#include "accounts/user.h"
#include "core/log/manager_script.h"
#include "core/navigation/repository_manager.h"
#include "core/navigation/vimo_app.h"
#include "engine/services/clock.h"
#include "engine/services/imaging.h"
#include "engine/services/storage.h"

namespace records {
namespace {

using core::ManagerScript;

constexpr float backToNormalSeconds = 0.1f;

std::string dataFolder() {
    return engine::storage().folder().string();
}

} // namespace

std::string PDFexport::authorityOf(int edition) {
    if (edition == core::VimoApp::VIMO_KIDS)
        return authorityKids;
    if (edition == core::VimoApp::VIMO_HOME)
        return authorityHome;
    return authorityPro;
}

void PDFexport::OpenAndroidView(const std::string& filePath) {
    Intent intent{.action = Intent::ACTION_VIEW, .file = filePath};
    intent.authority = authorityOf(core::RepositoryManager::currentApp);
    ManagerScript::logcat("Authority: {}", intent.authority);
    intent.data = Intent::contentAddress(intent.authority, filePath);
    intent.flags |= Intent::FLAG_GRANT_READ_URI_PERMISSION;
    intent.start();
}

void PrintFiles(const std::string& path) {
    ManagerScript::logcat("path: {}", path);
    if (path.empty())
        return;
    if (!std::filesystem::is_regular_file(path)) {
        ManagerScript::logcat("file not found");
        return;
    }
    ManagerScript::logcat("file found");
    PDFexport::OpenAndroidView(path);
}

void PDFexport::createTestReport() {
    if (printing)
        printing->printMode(true);
    screenPicture = engine::imaging().captureScreen(captureWidth);
    screenBackToNormal();
}

void PDFexport::processScreenToPDF() {
    if (printing)
        printing->printMode(true);
    captureToPDF();
    after(backToNormalSeconds, &PDFexport::screenBackToNormal);
}

void PDFexport::captureToPDF() {
    const engine::Bitmap whole = engine::imaging().captureScreen(captureWidth);
    const engine::Bitmap right = whole.crop(screenLeftGap, 0, whole.width - screenLeftGap, whole.height);
    capturedJpeg = engine::imaging().encodeJpeg(right);
}

void PDFexport::CreatePDF() {
    if (!accounts::SignedInUser::currentUser)
        return;
    const std::string path =
        dataFolder() + "/" + attacPrefix + "_" + engine::formatDate(engine::clock().now(), "yyyyMMdd") + ".pdf";
    ManagerScript::logcat("creating file: {}", path);
    openPDFfile(path);
}

void PDFexport::saveAndOpenPDF() {
    ManagerScript::logcat("savePdf");
    ManagerScript::logcat("After savePdf");
    openPDFfile(dataFolder() + "/" + attacPrefix + ".pdf");
}

void PDFexport::openPDFfile(const std::string& path) {
    ManagerScript::logcat("openPDFfile: {}", path);
    OpenAndroidView(path);
    ManagerScript::logcat("After openPDFfile: {}", path);
}

void PDFexport::screenBackToNormal() {
    if (printing)
        printing->printMode(false);
}

} // namespace records
