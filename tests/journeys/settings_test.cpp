/*
 * Changes settings on their screens and checks both the stored values and the live ones that the
 * tilt input works with. The fixture leaves each of its tests on the settings screen with a board
 * connected. The last test stands outside the fixture, because it needs two sessions, one after
 * the other, on the same data folder.
 */
#include "core/navigation/repository_manager.h"
#include "engine/audio/audio.h"
#include "engine/services/settings.h"
#include "input/tilt/accel_manager_new.h"
#include "support/journey_test.h"
#include "support/temporary_folder.h"

namespace {

using engine::settings;
using input::AccelManagerNew;
using testing::ElementsAre;

class Settings : public testing_support::JourneyTest {
protected:
    Settings() {
        startWithBoard();
        play("tap Settings");
    }
};

TEST_F(Settings, AreStoredAsTheyAreChosenAndRestoredOnRequest) {
    EXPECT_FALSE(settings().contains("PREF_VIMO_MAX_ANGLE"));
    // Two angles are tapped in a row, and the later one, 12, must win.
    play("tap 25°\ntap 12°\ntap Smoothing\ntap Kids\ntap Gym mode\ntap Advanced\ntap Require a login\ntap Back");
    EXPECT_EQ(AccelManagerNew::vimoMaxAngle, 12);
    EXPECT_GT(settings().getFloat("PREF_EMA_SENSITIVITY_NEW"), 0.1);
    EXPECT_TRUE(core::RepositoryManager::IsViewModeIsVimoKids());
    const char* const modes = "get PREF_VIMO_MAX_ANGLE\nget PREF_VIEW_MODE\nget isGymMode\nget PREF_REQUIREUSERLOGIN";
    EXPECT_THAT(play(modes), ElementsAre("int 12", "int 2", "int 1", "int 1"));

    play("tap Restore defaults\ntap Yes\ntap Back\nuntil scene MainMenu");
    // The required login stays at 1 while the other three return to their defaults.
    EXPECT_THAT(play(modes), ElementsAre("int 19", "int 0", "int 0", "int 1"));
    EXPECT_EQ(AccelManagerNew::vimoMaxAngle, 19);
    EXPECT_EQ(settings().getFloat("PREF_EMA_SENSITIVITY_NEW"), 0.03f);
}

TEST_F(Settings, TheLanguageScreenWaitsAndComesBack) {
    // The button is found by its label, so it is Language before the change and Sprache after it.
    play("tap Language\nwait 1\ntap Deutsch\nuntil scene SettingsNew\ntap Sprache\nuntil text Sprache wählen\ntap "
         "Back");
    EXPECT_THAT(play("scene\nget Lang"), ElementsAre("SettingsNew", "text ge"));
}

TEST_F(Settings, CalibratingTwiceKeepsTheCentre) {
    // The second press must measure the raw tilt. If it measured the tilt already centred, it
    // would store a centre of about 0 and the ratio would jump back to 4/19.
    play("tilt 4 -3\ntap Calibration\ntap Set the centre\ntap Set the centre");
    EXPECT_LT(glm::length(AccelManagerNew::getClampedAngleAsRatio()), 1e-3);
    play("tap Reset the centre");
    // With the centre gone, a tilt of 4 degrees over the default maximum of 19 gives about 0.21.
    EXPECT_NEAR(AccelManagerNew::getClampedAngleAsRatio().x, 4.0 / 19, 1e-3);
}

TEST_F(Settings, DeletingAsksFirstAndNothingComesBack) {
    // Choosing an angle first puts a key in the store, so that both answers have something to keep
    // or delete.
    play("tap 25°\ntap Calibration\ntap Delete all settings\ntap No");
    EXPECT_TRUE(settings().contains("PREF_VIMO_MAX_ANGLE"));
    play("tap Delete all settings\ntap Yes\ntap Back");
    EXPECT_FALSE(settings().contains("PREF_VIMO_MAX_ANGLE"));
    EXPECT_EQ(AccelManagerNew::vimoMaxAngle, 19);
}

TEST_F(Settings, DiagnosticsShowTiltGyroscopeAndBattery) {
    // The numbers belong to a tilt of 10 degrees: 4096 times its sine is 711, and 4096 times its
    // cosine is 4034.
    play("tap Diagnostics\ntilt 10 0\nuntil text accel raw: x:0 y:711 z:4034");
    play("tap Start\nuntil text gyro raw: x:3 y:-2 z:1\ntap Read\nuntil text , battery:  87%");
}

TEST(SettingsAfterRestart, HoldFromTheStart) {
    // Declared before both sessions, so that the folder outlives them.
    const testing_support::TemporaryFolder data;
    {
        // The inner block ends the first session before the second opens the same folder.
        drive::Session first({.dataFolder = data.path()});
        for (const char* line :
             {"until scene Language", "tap English", "board vimo", "tilt 6 0", "until scene MainMenu", "tap Settings",
              "tap 12°", "tap Mute", "tap Calibration", "tap SetCentre"})
            drive::runCommand(first, line);
    }
    // Static values survive the first session within this process. They are overwritten here, so
    // that the right ones can only come from the stored settings.
    AccelManagerNew::fixCenter = {};
    AccelManagerNew::vimoMaxAngle = 0;
    drive::Session second({.dataFolder = data.path()});
    second.runFrames(2);
    EXPECT_EQ(engine::activeScene().name(), "WelcomeScreen");
    EXPECT_EQ(engine::audio().masterVolume(), 0);
    EXPECT_EQ(AccelManagerNew::vimoMaxAngle, 12);
    EXPECT_NEAR(AccelManagerNew::fixCenter.x, 6, 0.02);
}

} // namespace
