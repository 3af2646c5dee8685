#pragma once

#include "engine/services/log.h"

#include <string>
#include <vector>

namespace testing_support {

/// Collects the log while it lives, and fails the test for error lines that nobody took.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The error lines since the last call.
    std::vector<std::string> takeErrors();
    /// The other lines since the last call. Information lines need `engine::log::setInfoEnabled`.
    std::vector<std::string> takeLines();

private:
    engine::log::Sink earlier_;
    std::vector<std::string> errors_, lines_;
};

} // namespace testing_support
