/*
 * Checks how the crop game's choices are loaded, changed by sliders and stored, and how
 * accelerometer readings become lean angles. The loading test uses a bare Settings object; the
 * others put Settings and Helper on one scene object, because the helper's angles depend on the
 * difficulty and error angle held in Settings. Values meant to be loaded are stored first.
 */
#include "core/log/manager_script.h"
#include "engine/services/settings.h"
#include "games/crop/crop_settings.h"
#include "games/crop/helper.h"
#include "support/engine_test.h"

namespace {

using namespace games::crop;
using engine::settings;

class CropSettingsTest : public testing_support::EngineTest {
protected:
    Settings& made() {
        engine::Object& object = create("Crop");
        auto& made = object.add<Settings>();
        object.add<Helper>();
        // The frame lets both components start, so stored values must be in place before this
        // call.
        runFrames(1);
        return made;
    }
};

TEST_F(CropSettingsTest, StoredValuesOutOfRangeFallBackToTheirDefaults) {
    const struct {
        int difficulty, seconds, balance;
        int expectedDifficulty, expectedSeconds, expectedBalance;
    } cases[]{{2, 360, 0, 2, 360, 0},
              {1, 60, 100, 1, 60, 100},
              {3, 59, 101, 0, 240, 50},
              {-1, 0, -5, 0, 240, 50},
              {7, 100000, 500, 0, 240, 50}};
    for (const auto& c : cases) {
        settings().setInt("Settings_gameDifficultyLevel", c.difficulty);
        settings().setInt("Settings_maxPlayTimeSeconds", c.seconds);
        settings().setInt("Settings_wheatPercentBalance", c.balance);
        settings().setFloat("Settings_vimoErrorAngleRL", std::numeric_limits<float>::quiet_NaN());
        settings().setInt("Settings_skipTutorial", 5);
        Settings crop;
        crop.load();
        EXPECT_EQ(crop.gameDifficultyLevel, c.expectedDifficulty) << c.difficulty;
        EXPECT_EQ(crop.maxPlayTimeSeconds, c.expectedSeconds) << c.seconds;
        EXPECT_EQ(crop.wheatPercentBalance, c.expectedBalance) << c.balance;
        EXPECT_EQ(crop.vimoErrorAngleRL, 0);
        EXPECT_TRUE(crop.skipTutorial);
    }
}

TEST_F(CropSettingsTest, TheSlidersSaveTheChoicesButNeverTheInputMode) {
    Settings& crop = made();
    // Slider values are cut to whole numbers: 3.7 is three minutes, stored as 180 seconds, and 2.9
    // is level 2.
    crop.CheckTimeSliderValue(3.7f);
    crop.CheckDiffSliderValue(2.9f);
    crop.CheckCropSliderValue(33.3f);

    EXPECT_EQ(settings().getInt("Settings_maxPlayTimeSeconds"), 180);
    EXPECT_EQ(settings().getInt("Settings_gameDifficultyLevel"), 2);
    EXPECT_EQ(settings().getInt("Settings_wheatPercentBalance"), 33);
    EXPECT_EQ(settings().getInt("Settings_skipTutorial"), 1);
    EXPECT_FALSE(settings().contains("Settings_isVimoActive"));

    crop.ResetToDefaultSettings();
    EXPECT_EQ(settings().getInt("Settings_maxPlayTimeSeconds"), 240);
    EXPECT_EQ(settings().getInt("Settings_gameDifficultyLevel"), 0);
    EXPECT_EQ(settings().getInt("Settings_wheatPercentBalance"), 50);
}

TEST_F(CropSettingsTest, TheTabletsAnglesAreAveragedOffsetAndCutByDifficulty) {
    settings().setInt("Settings_isVimoActive", 0);
    core::ManagerScript::useAccelerometer = true;
    Settings& crop = made();
    ASSERT_FALSE(crop.isVimoActive);
    Helper& helper = *Helper::Instance;

    // Leaning right by a third of a g, and the tablet tipped back as it stands in use.
    accelerometer.held = engine::Vec3{1.0f / 3, 0, -0.5f};
    // A third of a g counts as 30 degrees. Averaged with eleven readings still at zero, it gives
    // 2.5.
    const TiltAngles first = helper.CalculateFinalTiltAngle();
    EXPECT_NEAR(first.rl, 30.0f / 12, 1e-4f) << "one reading of twelve";
    EXPECT_NEAR(first.fb, 0, 1e-4f);
    for (int i = 0; i < 11; ++i)
        helper.CalculateFinalTiltAngle();
    // The average has now reached 30, which easy cuts to 25 and hard to 29. On medium the error
    // angle comes off: 30 - 8 = 22.
    EXPECT_NEAR(helper.GetCurrentTiltRL(), 25, 1e-4f) << "cut on easy";
    crop.gameDifficultyLevel = Hard;
    EXPECT_NEAR(helper.GetCurrentTiltRL(), 29, 1e-4f);
    crop.gameDifficultyLevel = Medium;
    crop.vimoErrorAngleRL = 8;
    EXPECT_NEAR(helper.GetCurrentTiltRL(), 22, 1e-4f);

    accelerometer.held = engine::Vec3{-1, 0, 0.5f};
    helper.UpdateAccelSmoothing();
    // Twelve calls push all the earlier readings out of the average.
    for (int i = 0; i < 12; ++i)
        helper.CalculateFinalTiltAngle();
    const TiltAngles cut = helper.CalculateFinalTiltAngle();
    // A full g to the left is far beyond the limit, so the result is the limit itself.
    EXPECT_EQ(cut.rl, -25);
    EXPECT_EQ(cut.fb, 10);
    // The flag is static and would carry over into later tests.
    core::ManagerScript::useAccelerometer = false;
}

} // namespace
