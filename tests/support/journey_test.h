#pragma once

#include "drive/commands.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace testing_support {

/// The whole app from its first scene, in a data folder of its own. An error line that the test does not take from
/// `log` fails it.
class JourneyTest : public ::testing::Test {
protected:
    explicit JourneyTest(drive::Options options = {}) : app(std::move(options)) {}

    /// Runs driver commands, one a line, and returns their answers. A command that fails ends the test.
    drive::Lines play(std::string_view script);
    /// Past the start screens to "MainMenu": with board 0 connected (see `app.radio()`), or on the key axes.
    void startWithBoard() { app.startWithBoard(); }
    void startWithKeys() { app.startWithKeys(); }
    /// The visible texts.
    std::vector<std::string> texts() const;
    std::string scene() const { return engine::activeScene().name(); }

    LogCapture log;
    drive::Session app;
};

} // namespace testing_support
