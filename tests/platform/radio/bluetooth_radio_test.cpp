#include "input/board/ble_connect.h"
#include "input/board/device_list_script.h"
#include "input/board/player2_search_and_connect.h"
#include "platform/radio/bluetooth_radio.h"
#include "platform/window/display.h"
#include "support/bluez_stand_in.h"
#include "support/journey_test.h"
#include "support/temporary_folder.h"

#include <QCoreApplication>
#include <fmt/core.h>

namespace {

using input::DeviceListScript;
using input::SensorStatus;
using input::ViMoSensorsList;
using testing_support::eventually;

std::string boardCommand(const input::BLEdevice& model, std::string_view name) {
    return fmt::format("board {} {} {}", name, model.serviceUuid, model.characteristicUuid);
}

// Keeps only the latest status, so a test waits for one status before it triggers the next.
struct StatusLog : input::SensorStatusUpdate {
    SensorStatus last = SensorStatus::SEARCHING;
    void StatusUpdate(SensorStatus status) override { last = status; }
};

/// The whole app on the real adapter.
class BluetoothRadio : public testing_support::JourneyTest {
protected:
    BluetoothRadio() {
        engine::services().provide<engine::Radio, platform::BluetoothRadio>();
        play("until scene Language\ntap English");
    }
    ~BluetoothRadio() override { engine::services().provide<engine::Radio>(); }

    // Runs one frame between checks, because the app acts on what the radio reports only as its
    // frames go by.
    bool runUntil(const std::function<bool()>& condition) {
        return eventually(condition, [this] { app.runFrames(1); });
    }
    bool reaches(std::string_view name) {
        return runUntil([&] { return scene() == name; });
    }
    bool standInSays(const std::string& question, std::string_view answer) {
        return runUntil([&] { return bluez.ask(question) == answer; });
    }

    testing_support::BluezStandIn bluez;
};

// The headphones offer other identifiers and must be passed over. They are board 0, so the ViMo
// board is number 1 in the orders that follow.
TEST_F(BluetoothRadio, CarriesPacketsCommandsAndTheBatteryLevel) {
    bluez.ask("board Headphones 0000aaaa-0000-1000-8000-00805f9b34fb 0000bbbb-0000-1000-8000-00805f9b34fb");
    bluez.ask(boardCommand(ViMoSensorsList::vimoNew, "ViMo_s7"));
    ASSERT_TRUE(reaches("MainMenu"));
    const input::Board board = DeviceListScript::myVimoDevice;
    EXPECT_EQ(board->Name, "ViMo_s7");
    EXPECT_TRUE(standInSays("scanning", "False"));

    bluez.ask("notify 1 4100000000001000000000ffff0000000000f0");
    EXPECT_TRUE(eventually([&] { return board->xyz == engine::Vec3(4096, -1, -4096); })) << "a packet needs no frame";

    input::BLEconnect::RequestGyroStream(board);
    input::BLEconnect::StopGyroStream(board);
    EXPECT_TRUE(standInSays("written 1", "4743"));
    input::BLEconnect::RequestBattary(board);
    EXPECT_TRUE(runUntil([&] { return board->Battery == 87; }));
}

// Both boards have the same name and identifiers, so only their addresses tell them apart. The
// second is announced after the first has been connected and the scan for player two has begun,
// which settles who gets which.
TEST_F(BluetoothRadio, KeepsTwoBoardsApartAndReportsTheirLoss) {
    bluez.ask(boardCommand(ViMoSensorsList::vimo, "vimo"));
    ASSERT_TRUE(reaches("MainMenu"));
    play("open NotSupported");
    engine::Object& entry = engine::activeScene().create("PlayerTwo");
    auto& status = entry.add<StatusLog>();
    auto& search = entry.add<input::Player2SearchAndConnect>();
    search.pTwoManagerSensorUpdate = status;
    search.StartScan();
    bluez.ask(boardCommand(ViMoSensorsList::vimo, "vimo"));
    // The board must have been found before connectToPlayerTwo has something to connect to.
    ASSERT_TRUE(runUntil([&] { return status.last == SensorStatus::FOUND; }));
    ASSERT_NE(DeviceListScript::playerTwo->Address, DeviceListScript::myVimoDevice->Address);
    search.connectToPlayerTwo();
    ASSERT_TRUE(runUntil([&] { return status.last == SensorStatus::SUBSCRIBED; }));

    bluez.ask("notify 0 312c322c33");
    bluez.ask("notify 1 342c352c36");
    EXPECT_TRUE(
        runUntil([] { return DeviceListScript::myVimoDevice->xyz.x == 1 && DeviceListScript::playerTwo->xyz.x == 4; }));

    // With the time stopped, a scale of 1 shows that the app noticed the loss of the first
    // player's board. The second player's status must not change until the whole adapter vanishes.
    engine::time().setScale(0);
    bluez.ask("drop 0");
    EXPECT_TRUE(runUntil([] { return engine::time().scale() == 1; }));
    EXPECT_EQ(status.last, SensorStatus::SUBSCRIBED);
    bluez.vanish();
    EXPECT_TRUE(runUntil([&] { return status.last == SensorStatus::DISCONNECTED; }));
}

TEST_F(BluetoothRadio, FindsTheSameBoardAgainButNotOneThatIsOnlyRemembered) {
    bluez.ask(boardCommand(ViMoSensorsList::vimoNew, "ViMo_s1"));
    bluez.ask("silence 0");
    bluez.ask(boardCommand(ViMoSensorsList::vimoard3, "ViMoard3"));
    ASSERT_TRUE(reaches("MainMenu"));
    EXPECT_EQ(DeviceListScript::myVimoDevice->Name, "ViMoard3");

    play("open SettingsNew\ntap FindBoard");
    // The old connection has to end first; only then does MainMenu show that the board was found
    // anew.
    EXPECT_TRUE(standInSays("connected 1", "False"));
    EXPECT_TRUE(reaches("MainMenu"));
}

TEST_F(BluetoothRadio, SaysWhenItIsOffOrGone) {
    bluez.ask("power blocked");
    EXPECT_TRUE(runUntil([&] { return app.shows("Bluetooth is switched off"); }));
    bluez.ask("power off");
    play("tap SearchAgain");
    EXPECT_TRUE(standInSays("powered", "True")) << "the app asks for it to be switched on";
    // The app may already have gone on searching by itself once the power came on, in which case
    // there is no message and no button to tap.
    if (app.shows("Bluetooth is switched off"))
        play("tap SearchAgain");
    EXPECT_TRUE(standInSays("scanning", "True"));
    bluez.vanish();
    EXPECT_TRUE(runUntil([&] { return app.shows("Bluetooth is not available"); }));
}

TEST(BluetoothApp, TheProgramItselfSubscribesToABoard) {
    if (!platform::hasDisplay())
        GTEST_SKIP() << "needs a display";
    const testing_support::TemporaryFolder data;
    {
        // Chooses the language beforehand, as nobody could tap it in the program started below.
        // The block ends this session before the program opens the same data folder.
        drive::Session firstRun({.dataFolder = data.path()});
        firstRun.untilScene("Language");
        firstRun.tap("English");
    }
    int argc = 0;
    const QCoreApplication application(argc, nullptr);
    testing_support::BluezStandIn bluez;
    bluez.ask(boardCommand(ViMoSensorsList::vimoNew, "ViMo_s7"));
    // The child process inherits the environment, so this must be set before it starts.
    qputenv("VIMO_DATA_DIR", data.path().c_str());
    QProcess program;
    program.start(QCoreApplication::applicationDirPath() + "/vimo", {});

    EXPECT_TRUE(eventually([&] { return bluez.ask("subscribed 0") == "True"; }))
        << program.readAllStandardError().toStdString();
    // Asks the program to end rather than killing it, so it can still disconnect the board and
    // exit normally.
    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(eventually([&] { return bluez.ask("connected 0") == "False"; }))
        << "a board left connected stays hidden";
}

} // namespace
