/*
 * Diverts the engine's log into two lists, errors and the rest, until it is destroyed.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <utility>

namespace testing_support {

LogCapture::LogCapture() {
    earlier_ = engine::log::setSink([this](engine::log::Level level, std::string_view line) {
        (level == engine::log::Level::Error ? errors_ : lines_).emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // The old sink returns first, as the one installed here points to this object.
    engine::log::setSink(earlier_);
    for (const std::string& line : errors_)
        ADD_FAILURE() << "Unexpected error line: " << line;
}

std::vector<std::string> LogCapture::takeErrors() {
    // Hands the lines over and leaves the list empty, so taken errors are not reported at the end.
    return std::exchange(errors_, {});
}

std::vector<std::string> LogCapture::takeLines() {
    return std::exchange(lines_, {});
}

} // namespace testing_support
