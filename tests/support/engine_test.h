#pragma once

#include "engine/scene/engine.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace testing_support {

/// A bare engine on in-memory services, in an empty scene. An error line that the test does not take fails it.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();

    /// A new object at the top of the active scene. Its components are created in the next frame.
    engine::Object& create(std::string name = "Object", engine::Vec3 position = {});
    /// Builds a scene and runs the frame that loads it.
    void load(engine::Scenes::Builder builder, const std::string& name = "Test");
    void runFrames(int count = 1);
    void runSeconds(double seconds);

    LogCapture log;
    engine::Engine app;
};

} // namespace testing_support
