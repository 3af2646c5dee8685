#pragma once

#include "engine/base/bitmap.h"
#include "records/reports/get_ready_for_print.h"
#include "records/reports/intent.h"

namespace records {

/// Takes pictures of the screen for reports, and opens report files in the system's viewer.
class PDFexport : public engine::Component {
public:
    static constexpr const char* authorityPro = "com.vimo.fileproviderPro";
    static constexpr const char* authorityHome = "com.vimo.fileproviderHome";
    static constexpr const char* authorityKids = "com.vimo.fileproviderFun";
    static constexpr int captureWidth = 1280; ///< Pixels; a picture of the screen is 16:9.

    int screenLeftGap = 265; ///< Pixels at the capture's width, cut off the left: the dashboard's sidebar.
    std::string attacPrefix = "Vimo_Stats";
    engine::Handle<GetReadyForPrint> printing; ///< May be empty.

    engine::Bitmap screenPicture; ///< The last picture of the whole screen.
    std::string capturedJpeg;     ///< The last capture without the sidebar.

    static std::string authorityOf(int edition);
    /// Hands the file to the system's viewer through a view intent; a failure is logged and nothing else happens.
    static void OpenAndroidView(const std::string& filePath);

    void createTestReport();
    void processScreenToPDF();
    void captureToPDF();
    /// These two open files of their own names, which nothing writes.
    void CreatePDF();
    void saveAndOpenPDF();
    void openPDFfile(const std::string& path);
    void createOverviewReport() {}

private:
    void screenBackToNormal();
};

/// Opens a report if it is there, logging what it finds.
void PrintFiles(const std::string& path);

} // namespace records
