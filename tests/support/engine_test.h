#pragma once

#include "engine/scene/engine.h"
#include "engine/services/accelerometer.h"
#include "engine/services/clock.h"
#include "engine/services/scripted_device.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"
#include "support/test_resources.h"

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
    TemporaryFolder userFolder;
    /// The name of every clip that has started.
    std::vector<std::string> sounds;
    engine::Engine app;
    TestResources& resources = app.services.provide<engine::Resources, TestResources>();
    /// Starts on a Monday.
    engine::SimulatedClock& clock =
        app.services.provide<engine::Clock, engine::SimulatedClock>(engine::DateTime(2026, 3, 2, 10));
    engine::ScriptedDevice& device = app.services.provide<engine::Device, engine::ScriptedDevice>();
    engine::StandInAccelerometer& accelerometer =
        app.services.provide<engine::Accelerometer, engine::StandInAccelerometer>();
};

} // namespace testing_support
