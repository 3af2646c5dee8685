#pragma once

#include <string>

namespace records {

/// What the next plain-text share sends: the last task the raw-trace viewer showed.
struct ShareApp {
    static inline std::string subject = "results";
    static inline std::string text = "no data";

    /// Hands both to another app as a plain-text send intent.
    static void shareText();
};

} // namespace records
