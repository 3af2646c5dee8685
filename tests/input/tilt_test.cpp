/*
 * Checks how board readings, keys and the accelerometer become a tilt ratio, and how the filters
 * smooth it. Readings enter through static device pointers, the fake accelerometer, posted key
 * events or stored settings; the tests then compare the returned ratio with hand-worked numbers.
 * Filters keep state between calls, so the number and order of calls are part of what is tested. A
 * setting may need an explicit update call, or a new filter, before it takes effect.
 */
#include "core/log/manager_script.h"
#include "engine/math/scalar.h"
#include "engine/services/input.h"
#include "engine/services/settings.h"
#include "input/board/device_list_script.h"
#include "input/board/player2_search_and_connect.h"
#include "input/motion/vimo_config_manager.h"
#include "input/tilt/accel_manager_new.h"
#include "input/tilt/older_tilt_managers.h"
#include "support/engine_test.h"

namespace {

using core::ManagerScript;
using engine::settings;
using engine::Vec2;
using input::AccelManagerNew;
using input::DeviceListScript;

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    // Compares by distance, so the error of both axes together must stay under 0.001.
    return glm::distance(arg, Vec2(x, y)) < 1e-3f;
}

input::Board boardWith(engine::Vec3 counts) {
    auto board = std::make_shared<input::DeviceObject>();
    board->xyz = counts;
    return board;
}

class Tilt : public testing_support::EngineTest {
protected:
    static Vec2 ratio() { return AccelManagerNew::getClampedAngleAsRatio(); }
    // The key is never released, so a later hold adds to the ones before it.
    void hold(engine::Key key) {
        engine::input().post(engine::KeyEvent{key, true});
        runSeconds(1);
    }

    // A vector of length 4096 leaning by ten degrees: about 711 sideways and 4034 upright.
    const float sin10 = 4096 * std::sin(engine::toRadians(10)), cos10 = 4096 * std::cos(engine::toRadians(10));
};

TEST_F(Tilt, IsTheBoardsAngleAsAShareOfTheMaximum) {
    const auto of = [](engine::Vec3 counts) { return AccelManagerNew::getClampedAngleAsRatio(boardWith(counts)); };
    EXPECT_THAT(of({0, 0, 4096}), IsNear(0, 0));
    // Ten degrees of the default maximum of 19 is 0.5263. A lean in the board's y shows up in the
    // ratio's x, and one in its x shows up in the ratio's y with the sign turned.
    EXPECT_THAT(of({0, sin10, cos10}), IsNear(0.5263, 0));
    EXPECT_THAT(of({sin10, 0, cos10}), IsNear(0, -0.5263));
    // Both axes are far past the maximum, so the ratio is cut to length 1, which leaves 0.7071 on
    // either axis.
    EXPECT_THAT(of({-2000, -2000, 2000}), IsNear(-0.7071, 0.7071));
    EXPECT_THAT(ratio(), IsNear(0.7071, -0.7071)) << "no board";
}

TEST_F(Tilt, TheCentreStaysInDegreesWhenTheMaximumChanges) {
    DeviceListScript::myVimoDevice = boardWith({0, 0, 4096});
    // Half of the default 19 is a centre of 9.5 degrees. With the maximum at 25 a flat board then
    // reads (0 - 9.5) / 25 = -0.38; a centre kept as a ratio would give -0.5.
    AccelManagerNew::setFixCenter({0.5f, 0});
    settings().setInt("PREF_VIMO_MAX_ANGLE", 25);
    AccelManagerNew::UpdateVimoMaxAngle();
    EXPECT_THAT(ratio(), IsNear(-9.5 / 25, 0));
}

TEST_F(Tilt, OnlyAPushRightOrUpChoosesTheKeysAndTheyBeatTheAccelerometer) {
    ManagerScript::useAccelerometer = true;
    accelerometer.held = {0.1f, 0, -1};
    hold(engine::Key::Left);
    // Left has been down for a second, yet the answer is still the accelerometer's: 0.1 comes out
    // as 9 of 19 degrees. Once Up is pressed the keys take over, and the Left still held counts as
    // well, hence the diagonal.
    EXPECT_THAT(ratio(), IsNear(9.0 / 19, 0));
    hold(engine::Key::Up);
    EXPECT_THAT(ratio(), IsNear(-0.7071, 0.7071));
    EXPECT_EQ(AccelManagerNew::getClampedAngleAsRatioPlayer2(), ratio());
}

TEST_F(Tilt, TheSecondBoardLeansOnlyWhileItIsLinked) {
    using input::Player2SearchAndConnect;
    DeviceListScript::playerTwo = boardWith({0, sin10, cos10});
    Player2SearchAndConnect::p2Connected = true;
    EXPECT_THAT(AccelManagerNew::getClampedAngleAsRatioPlayer2(), IsNear(0.5263, 0));
    // The board object and its last leaning packet stay in place, so the flag alone must bring the
    // tilt back to zero.
    Player2SearchAndConnect::p2Connected = false;
    EXPECT_EQ(AccelManagerNew::getClampedAngleAsRatioPlayer2(), engine::Vec2{}) << "lost, with its last packet kept";
    DeviceListScript::playerTwo = nullptr;
    EXPECT_EQ(AccelManagerNew::getClampedAngleAsRatioPlayer2(), engine::Vec2{}) << "never found";
}

TEST_F(Tilt, UnusableStoredValuesCountAsTheirDefaults) {
    settings().setInt("PREF_VIMO_MAX_ANGLE", -4);
    settings().setFloat("fixCenterDeltaX", NAN);
    settings().setFloat("fixCenterDeltaY", INFINITY);
    settings().setFloat("PREF_EMA_SENSITIVITY_NEW", NAN);
    AccelManagerNew::applyStoredCenter();
    DeviceListScript::myVimoDevice = boardWith({0, sin10, cos10});
    // 10 / 19 comes out only if the maximum fell back to 19 and both centre values to 0.
    EXPECT_THAT(ratio(), IsNear(0.5263, 0));
    // A new filter starts at zero and moves by the default factor: 0 + 0.03 * (1 - 0) = 0.03.
    EXPECT_THAT(input::SensorNoiseFilters().GlobalLowPass({1, 1}), IsNear(0.03, 0.03));
}

// Above 1 each sample would be overshot, and the output would swing ever wider.
TEST_F(Tilt, ASmoothingFactorAboveOneCountsAsTheDefault) {
    for (const float factor : {1.5f, 3.0f}) {
        settings().setFloat("PREF_EMA_SENSITIVITY_NEW", factor);
        EXPECT_THAT(input::SensorNoiseFilters().GlobalLowPass({1, 1}), IsNear(0.03, 0.03)) << factor;
    }
    settings().setFloat("PREF_EMA_SENSITIVITY_NEW", 1);
    EXPECT_THAT(input::SensorNoiseFilters().GlobalLowPass({1, 1}), IsNear(1, 1)) << "1 follows at once";
}

TEST_F(Tilt, ASmootherReadsItsFactorOnceAndScalesOnlyItsOutput) {
    input::SensorNoiseFilters smoother;
    smoother.setRemapVals({-1, 2});
    EXPECT_THAT(smoother.GlobalLowPass({1, 1}), IsNear(-0.03, 0.06));
    settings().setFloat("PREF_EMA_SENSITIVITY_NEW", 0.5f);
    // The factor is still 0.03: 0.03 + 0.03 * (1 - 0.03) = 0.0591, then times -1 and 2. If the
    // scaled output were fed back instead, y would be 0.1764.
    EXPECT_THAT(smoother.GlobalLowPass({1, 1}), IsNear(-0.0591, 0.1182));
    EXPECT_THAT(input::SensorNoiseFilters().GlobalLowPass({1, 1}), IsNear(0.5, 0.5));
}

TEST_F(Tilt, MotionGamesGetOneSmoothedAxisForEachPlayer) {
    using input::VimoConfigManager;
    const auto withManager = [](engine::Scene& scene) { scene.create("Config").add<VimoConfigManager>(); };
    load(withManager);
    auto& sensor = VimoConfigManager::Instance->CurrentConfig.SensorConfig;
    sensor.SensorDirection = input::VimoConfig::DirectionType::Vertical;
    sensor.InvertSensorDirection = true;
    sensor.SensorActiveRange = {0, 10};
    // The second load must neither add another manager nor lose the settings made above.
    load(withManager);
    runFrames();
    ASSERT_EQ(engine::findAll<VimoConfigManager>().size(), 1u);

    settings().setFloat("PREF_EMA_SENSITIVITY_NEW", 0.5f);
    DeviceListScript::myVimoDevice = boardWith({-4096, 0, 1});
    DeviceListScript::playerTwo = boardWith({0, 0, 4096});
    VimoConfigManager& manager = *VimoConfigManager::Instance;
    // Each read of player one takes another smoothing step, so the order of these calls matters.
    // The raw 1 is smoothed to 0.5 and inverted to -0.5. The unmapped read steps on to 0.75, which
    // is 8.75 on a scale from 0 to 10, and inverts that. Player two's read in between uses a
    // filter of its own.
    EXPECT_NEAR(manager.GetSensorPosition(false), -0.5, 1e-3);
    EXPECT_NEAR(manager.GetSensorPosition(true), 0, 1e-3);
    EXPECT_NEAR(manager.GetUnmappedSensorPosition(), -8.75, 1e-2);
    EXPECT_NEAR(manager.GetRawSensorPosition(), 1, 1e-3);
}

TEST_F(Tilt, TheOlderManagersFilterEachForThemselves) {
    using One = input::AccelManagerDeprecated;
    using Two = input::AccelManagerPlayer2Deprecated;
    // Nothing but zero comes out until 60 samples are in. The 60th call then gives the lowest
    // value of each axis: the new -1 in x, the older -3 in y.
    for (int i = 0; i < 59; ++i)
        EXPECT_THAT(One::getXYsmmL({2, -3}), IsNear(0, 0));
    EXPECT_THAT(One::getXYsmmL({-1, 5}), IsNear(-1, -3));
    for (int i = 0; i < 100; ++i)
        One::getXYsma({6, 0});
    // The window holds 60 samples, so the earliest of the hundred are gone: 59 * 6 / 60 = 5.9 and
    // 60 / 60 = 1. The other manager has seen one sample but also divides by 60.
    EXPECT_THAT(One::getXYsma({0, 60}), IsNear(5.9, 1));
    EXPECT_THAT(Two::getXYsma({0, 60}), IsNear(0, 1));
    EXPECT_THAT(One::getXYdcBlocked({1, 0}), IsNear(0, 0));
    EXPECT_THAT(One::getXYdcBlocked({1, 0}), IsNear(0.11, 0));

    DeviceListScript::playerTwo = boardWith({3900, 390, 0});
    EXPECT_THAT(Two::getXYboardCut(), IsNear(0.1 / 0.23, -1));

    ManagerScript::useAccelerometer = true;
    accelerometer.held = {0.027f, 0, -1};
    // The result is dropped because this call only feeds the filter. The low sample then stays the
    // smallest of the last three for two more calls, and the third gives 0.5.
    One::lowestFilter();
    accelerometer.held = {0.135f, 0, -1};
    for (const double expected : {0.1, 0.1, 0.5})
        EXPECT_THAT(One::lowestFilter(), IsNear(expected, 0));
}

} // namespace
