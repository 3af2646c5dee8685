/*
 * Covers the way from a board's advertised name to its readings: choosing a model, decoding text
 * and binary packets, then finding, linking and losing a second player's board. The first tests
 * call static functions directly. The others run a search component in a scene against a scripted
 * radio and read the statuses it reports. The link and the board are static, so they carry over
 * from one entry screen to the next, while the status log is new with each screen.
 */
#include "drive/scripted_radio.h"
#include "input/board/ble_connect.h"
#include "input/board/device_list_script.h"
#include "input/board/player2_search_and_connect.h"
#include "support/engine_test.h"

namespace {

using engine::Vec3;
using input::BLEconnect;
using input::DeviceListScript;
using input::Player2SearchAndConnect;
using input::ViMoSensorsList;
using enum input::SensorStatusUpdate::SensorStatus;

// Case matters. "ViMo_s" may be followed by more, as in "ViMo_s42", but "vimo" must be the whole
// name, so "vimo2" finds nothing.
TEST(BoardModels, MatchWholeNamesOrAPrefix) {
    EXPECT_EQ(ViMoSensorsList::modelNamed("ViMo_s42"), &ViMoSensorsList::vimoNew);
    EXPECT_EQ(ViMoSensorsList::modelNamed("vimo"), &ViMoSensorsList::vimo);
    for (const char* stranger : {"ViMoard3x", "Vimo", "vimo2", "ViMo_", ""})
        EXPECT_EQ(ViMoSensorsList::modelNamed(stranger), nullptr) << stranger;
}

TEST(BoardPackets, TextGivesItsFirstThreeNumbers) {
    // A number ends after four digits: "12345,7,8" gives 1234, then 5, then 7, and the 8 is left
    // over. Of two minus signs only the one next to the digits counts, and a minus without digits
    // is no number, so "1,2,-" has too few.
    const std::pair<const char*, std::optional<Vec3>> cases[]{
        {"x:12 y:-340 z:4095", Vec3(12, -340, 4095)},
        {"12345,7,8", Vec3(1234, 5, 7)},
        {"-12345--6- 7", Vec3(-1234, 5, -6)},
        {"1,2,-", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(BLEconnect::getAccelVector(text), expected) << text;
}

TEST(BoardPackets, BinaryChangesOnlyTheVectorOfItsType) {
    const auto after = [](std::uint8_t type, std::size_t size) {
        // Three signed 16-bit values, low byte first, stand at bytes 5, 11 and 17: 00 10 is 4096,
        // FF FF is -1 and 00 F0 is -4096. The nines are filler that must not be read. The last
        // value ends at byte 18, so 19 bytes are the least that count; 18 change nothing, and a
        // longer packet is accepted.
        std::vector<std::uint8_t> packet{type, 9, 9, 9, 9, 0x00, 0x10, 9, 9, 9, 9, 0xFF, 0xFF, 9, 9, 9, 9, 0x00, 0xF0};
        packet.resize(size);
        input::DeviceObject board("address", "ViMo_s", ViMoSensorsList::vimoNew);
        BLEconnect::parseDataPacket(board, packet);
        return std::pair(board.xyz, board.gyroxyz);
    };
    const Vec3 sent(4096, -1, -4096), untouched;
    EXPECT_EQ(after('A', 19), std::pair(sent, untouched));
    EXPECT_EQ(after('C', 200), std::pair(untouched, sent));
    EXPECT_EQ(after('B', 19), std::pair(untouched, untouched));
    EXPECT_EQ(after('A', 18), std::pair(untouched, untouched));
    EXPECT_EQ(after('A', 0), std::pair(untouched, untouched));
}

struct StatusLog : input::SensorStatusUpdate {
    std::vector<SensorStatus> heard;
    void StatusUpdate(SensorStatus status) override { heard.push_back(status); }
};

class SecondBoard : public testing_support::EngineTest {
protected:
    // Loading replaces the scene, so a search reference or a status log from an earlier call must
    // not be used afterwards. The status handle is pointed at the new log.
    Player2SearchAndConnect& openEntryScreen() {
        load([this](engine::Scene& scene) {
            engine::Object& entry = scene.create("Entry");
            status = entry.add<StatusLog>();
            entry.add<Player2SearchAndConnect>().pTwoManagerSensorUpdate = status;
        });
        return *engine::find<Player2SearchAndConnect>();
    }
    void connect() {
        radio.advertise("ViMo_s2");
        auto& search = openEntryScreen();
        search.StartScan();
        runFrames(2);
        // Called twice on purpose, before any frame runs between the two calls, as by a player who
        // taps twice.
        search.connectToPlayerTwo();
        search.connectToPlayerTwo();
        runFrames(3);
    }

    drive::ScriptedRadio& radio = app.services.provide<engine::Radio, drive::ScriptedRadio>();
    engine::Handle<StatusLog> status;
};

TEST_F(SecondBoard, ConnectsOnceAndItsLossIsHeardInALaterScene) {
    connect();
    EXPECT_THAT(status->heard, testing::ElementsAre(FOUND, CONNECTED, CONNECTED, SUBSCRIBED, SUBSCRIBED));
    // The link outlives the first screen, so this scan must not start the radio. The new log then
    // holds DISCONNECTED alone, which shows that the refused scan reported nothing.
    openEntryScreen().StartScan();
    EXPECT_FALSE(radio.scanning());

    radio.drop();
    runFrames();
    EXPECT_THAT(status->heard, testing::ElementsAre(DISCONNECTED));
    EXPECT_FALSE(Player2SearchAndConnect::p2Connected);
}

TEST_F(SecondBoard, IsSearchedForAgainAfterItsScreenWasLeft) {
    // This screen is left in the middle of a scan. Loading the next one must stop the radio and
    // also forget that a scan was running, or the second StartScan would find nothing.
    openEntryScreen().StartScan();
    auto& search = openEntryScreen();
    EXPECT_FALSE(radio.scanning());
    radio.advertise("vimo");
    search.StartScan();
    runFrames();
    EXPECT_THAT(status->heard, testing::ElementsAre(FOUND));
}

TEST_F(SecondBoard, BatteryIsUnsignedAndAnEmptyValueIsIgnored) {
    connect();
    // 0xC8 is 200 unsigned but -56 as a signed byte, and 456 if the 1 after it were read as a high
    // byte. The empty value comes second, so the 200 it expects is the one already stored.
    for (const auto& value : std::vector<std::vector<std::uint8_t>>{{0xC8, 1}, {}}) {
        radio.board().battery = value;
        BLEconnect::RequestBattary(DeviceListScript::playerTwo);
        runFrames();
        EXPECT_EQ(DeviceListScript::playerTwo->Battery, 200);
    }
}

} // namespace
