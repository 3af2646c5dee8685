/*
 * Packs the current subject and text into a plain-text send intent and starts it.
 */
#include "records/reports/share_app.h"

#include "records/reports/intent.h"

namespace records {

void ShareApp::shareText() {
    Intent intent{.action = Intent::ACTION_SEND, .type = "text/plain"};
    intent.extras = {{Intent::EXTRA_SUBJECT, subject}, {Intent::EXTRA_TEXT, text}};
    intent.start();
}

} // namespace records
