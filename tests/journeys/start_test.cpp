/*
 * Plays the opening scenes with scripted taps, board names and tilts, then checks which scene,
 * text or tilt reading results. Tests built on Start begin at the Language scene, because its
 * constructor has already played that far. ConsoleTablet instead queues Startup and runs no frame
 * itself, so each of its tests can set up the device first. The board's state is changed between
 * two play() calls, and the next call shows how the scenes react.
 */
#include "core/log/manager_script.h"
#include "drive/scripted_radio.h"
#include "engine/services/scripted_device.h"
#include "engine/services/settings.h"
#include "engine/ui/control.h"
#include "input/tilt/accel_manager_new.h"
#include "scenes/start/start_scenes.h"
#include "support/engine_test.h"
#include "support/journey_test.h"

namespace {

using testing::ElementsAre;

class Start : public testing_support::JourneyTest {
protected:
    Start() { play("until scene Language"); }

    // The reference cast throws std::bad_cast if the running device is of another type, so a wrong
    // set-up fails here and not later.
    engine::ScriptedDevice& device = dynamic_cast<engine::ScriptedDevice&>(engine::device());
};

class StartWithBoard : public Start, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Models, StartWithBoard, testing::Values("ViMoard3", "vimo", "ViMo_s42"));

TEST_P(StartWithBoard, LeadsFromTheLanguageToTheMenuAndAPacketReachesItsFrame) {
    play("board Headphones");
    play(std::string("board ") + GetParam());
    play("tap Ελληνικά\nuntil scene WelcomeScreen\nuntil scene ConnectingScreen\nuntil scene "
         "MainMenu");
    EXPECT_THAT(play("get Lang\nget Font"), ElementsAre("text gr", "text arialuni"));

    struct Reader : engine::Component {
        engine::Vec2 seen;
        // Sampled inside a frame's update, as a game component would read the tilt.
        void onUpdate() override { seen = input::AccelManagerNew::getClampedAngleAsRatio(); }
    };
    // The menu may hand over to the account screen at any moment, which must not take the reader with it.
    engine::Object& holder = engine::activeScene().create("Reader");
    holder.keepAcrossScenes();
    const auto& reader = holder.add<Reader>();
    // A lean of 19 degrees reads as 1, so 9.5 gives 0.5 and -4.75 gives -0.25.
    play("tilt 9.5 -4.75 1");
    app.runFrames(1);
    EXPECT_NEAR(reader.seen.x, 0.5, 0.002);
    EXPECT_NEAR(reader.seen.y, -0.25, 0.002);
}

TEST_F(Start, TheKeysStandInUntilABoardIsFound) {
    play("tap Français\nwait 4\ntap Continuer sans planche\nuntil scene MainMenu");
    // With no key held the reading is exactly zero, so no tolerance is needed.
    EXPECT_EQ(input::AccelManagerNew::getClampedAngleAsRatio(), engine::Vec2());

    play("open SettingsNew\ntap Trouver une planche\nboard vimo\ntilt 19 0\nuntil scene MainMenu");
    EXPECT_NEAR(input::AccelManagerNew::getClampedAngleAsRatio().x, 1, 0.002) << "the board takes over from the keys";
}

TEST_F(Start, BluetoothOffIsRetriedOnceAndThenOnRequest) {
    // The 30 second wait comes after the message, so a further automatic request would raise the
    // count above two.
    play("tap English\nbluetooth off\nboard vimo\nuntil text Bluetooth is switched off\nwait 30");
    EXPECT_EQ(app.radio().enableRequests, 2);
    play("bluetooth absent\ntap Search again\nuntil text Bluetooth is not available");
    play("bluetooth on\ntap Search again\nuntil scene MainMenu");
}

TEST_F(Start, AFailedConnectionIsNoDeadEnd) {
    play("tap English\nboard vimo");
    app.radio().board().connectable = false;
    // Back must lead to the message again, from where a new search is still possible.
    play("until text The board did not connect\ntap Back\nuntil text The board did not connect");
    app.radio().board().connectable = true;
    play("tap Search again\nuntil scene MainMenu");
}

TEST_F(Start, TheSearchWaitsForTheLocationService) {
    device.locationOn = false;
    play("tap English\nboard vimo\nwait 10");
    EXPECT_EQ(scene(), "WelcomeScreen");
    play("tap Switch on and search\nuntil scene MainMenu");
    EXPECT_TRUE(device.locationStarted);
}

/// The device has to be what it is before the first scene starts.
class ConsoleTablet : public testing_support::EngineTest {
protected:
    ConsoleTablet() {
        scenes::addStartScenes(app.scenes);
        // An empty scene is enough, since the tests look only at its name.
        app.scenes.add("MainMenu", [](engine::Scene&) {});
        app.scenes.load("Startup");
    }
};

TEST_F(ConsoleTablet, GoesStraightToTheMenu) {
    device.facts.name = "tab-rk3368";
    engine::settings().setText("Lang", "en");
    runFrames(5);
    EXPECT_EQ(engine::activeScene().name(), "MainMenu");
    // ElementsAre() without arguments matches an empty list: the name alone settles it, without a
    // command.
    EXPECT_THAT(device.commandsRun, ElementsAre());
}

TEST_F(ConsoleTablet, AsksOnlyForTheLanguageOnItsFirstRun) {
    // Here the answer to a command marks the tablet, and no language is stored, so the language
    // scene stays until its button is clicked.
    device.outputs["getprop ro.vimo.version"] = "vimo 2.1";
    runFrames(5);
    engine::findByName("Back")->require<engine::Button>().click();
    runFrames(5);
    EXPECT_EQ(engine::activeScene().name(), "MainMenu");
    EXPECT_TRUE(core::ManagerScript::useAccelerometer);
}

} // namespace
