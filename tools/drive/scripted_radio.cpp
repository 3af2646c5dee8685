/*
 * Plays the part of a radio with boards in reach, turning their tilts into the packets that real
 * models send. Calls from the board link change a board's state, and most answers are posted
 * rather than given at once. Each frame first reports a failed scan, then the advertising boards,
 * then streams one tilt to each subscriber. Whether a board is connected rests on `onDisconnected`
 * alone: `connect` sets it, `disconnect` clears it, and waiting callbacks look at it before they
 * run.
 */
#include "drive/scripted_radio.h"

#include "core/constants.h"
#include "drive/session.h"
#include "engine/math/scalar.h"
#include "input/board/packets.h"

#include <fmt/core.h>

namespace drive {
namespace {

namespace packets = input::packets;
using Board = ScriptedRadio::Board;

// Gravity as a level board feels it is (0, 0, 1), scaled to the sensor's range. A tilt of 30
// degrees in x gives y = 0.5 and z = 0.87. Two steep tilts can make the squares exceed 1, as 60
// and 60 do with 1.5, so the root is kept from going negative.
engine::Vec3 accelerometerCounts(engine::Vec2 tilt) {
    const float x = -std::sin(engine::toRadians(tilt.y));
    const float y = std::sin(engine::toRadians(tilt.x));
    return engine::Vec3(x, y, std::sqrt(std::max(0.0f, 1 - x * x - y * y))) * float{core::Constants::SENSOR_MAX_VALUE};
}

// Degrees turned in one frame, times the frame rate, are degrees a second. The offset stays when
// nothing moves, so a still board does not read zero.
engine::Vec3 gyroscopeCounts(engine::Vec2 turnInOneFrame) {
    constexpr float countsPerDegreeASecond = 16;
    const engine::Vec3 offsetAtRest{3, -2, 1};
    return offsetAtRest + engine::Vec3(turnInOneFrame, 0) * (countsPerDegreeASecond * engine::Time::framesPerSecond);
}

// The bytes belong to the local string and last only for the call.
void sendText(const Board& board, engine::Vec3 counts) {
    const std::string text =
        fmt::format("{},{},{}", std::lround(counts.x), std::lround(counts.y), std::lround(counts.z));
    board.onData({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// Each axis is a signed 16 bit number, low byte first: 300 is sent as 2C 01, and -2 as FE FF.
// Larger counts are clamped, since they would wrap around to the other sign.
void sendBinary(const Board& board, std::uint8_t type, engine::Vec3 counts) {
    std::array<std::uint8_t, packets::binarySize> packet{type};
    for (int axis = 0; axis < 3; ++axis) {
        const auto value =
            static_cast<std::uint16_t>(std::clamp<long>(std::lround(counts[axis]), INT16_MIN, INT16_MAX));
        packet[packets::axisOffsets[axis]] = value & 0xFF;
        packet[packets::axisOffsets[axis] + 1] = value >> 8;
    }
    board.onData(packet);
}

// Needs a model, which a subscribed board has, as `connect` refuses those without one.
void stream(Board& board) {
    if (board.model->deviceType == input::DeviceType::V1) {
        sendText(board, accelerometerCounts(board.tilt));
        return;
    }
    sendBinary(board, packets::accelerometerType, accelerometerCounts(board.tilt));
    if (board.gyroscopeOn)
        sendBinary(board, packets::gyroscopeType, gyroscopeCounts(board.tilt - board.lastTilt));
    // Kept up even while the gyroscope is off, so that starting it does not report an old turn as
    // one sudden jump.
    board.lastTilt = board.tilt;
}

} // namespace

// The number is the index, and also ends the address in hexadecimal. Boards are only ever added,
// at the end of a deque, so references to them stay valid.
int ScriptedRadio::advertise(std::string name) {
    const int number = static_cast<int>(boards_.size());
    const input::BLEdevice* model = input::ViMoSensorsList::modelNamed(name);
    boards_.push_back({fmt::format("C0:00:00:00:00:{:02X}", number), std::move(name), model});
    return number;
}

Board& ScriptedRadio::board(int number) {
    if (number < 0 || number >= std::ssize(boards_))
        throw Failure(fmt::format("there is no board {}", number));
    return boards_[number];
}

void ScriptedRadio::tilt(float x, float y, int number) {
    board(number).tilt = {x, y};
    board(number).streaming = true;
}

void ScriptedRadio::packet(engine::Bytes bytes, int number) {
    Board& sender = board(number);
    if (!sender.onData)
        throw Failure(fmt::format("nobody has subscribed to board {}", number));
    // Stopped only after the check, so a packet that fails leaves the stream as it was.
    sender.streaming = false;
    sender.onData(bytes);
}

// The callback is copied and posted before `disconnect` clears it. It goes through plain `post`,
// because `postWhileConnected` would skip it now that the link is gone.
void ScriptedRadio::drop(int number) {
    if (const Done onDisconnected = board(number).onDisconnected)
        post(onDisconnected);
    disconnect(board(number).address);
}

// The obstacle is read now, so a later change of `power` does not alter the error.
void ScriptedRadio::initialize(Done onReady, Failed onError) {
    if (power == Power::On)
        post(std::move(onReady));
    else
        post([onError, error = obstacle()] { onError(error); });
}

// Only stores the callbacks; the boards, or the error, are reported as frames begin.
void ScriptedRadio::scan(Found onFound, Failed onError) {
    onFound_ = std::move(onFound);
    onScanError_ = std::move(onError);
}

// An unknown address, a device without a model, a board that refuses and one already connected all
// end the same way: the new caller is told that it is disconnected.
void ScriptedRadio::connect(const std::string& address, Discovered onCharacteristic, Done onDisconnected) {
    Board* target = find(address);
    if (!target || !target->model || !target->connectable || target->onDisconnected) {
        post(std::move(onDisconnected));
        return;
    }
    target->onDisconnected = std::move(onDisconnected);
    // Offers the data characteristic first, then the battery's.
    postWhileConnected(*target, [address, model = target->model, onCharacteristic] {
        onCharacteristic({address, std::string(model->serviceUuid), std::string(model->characteristicUuid)});
        onCharacteristic({address, packets::batteryService, packets::batteryLevel});
    });
}

// Tells nobody; `drop` is what reports a broken link. Callbacks still waiting are skipped unless
// the board has been connected again by then.
void ScriptedRadio::disconnect(const std::string& address) {
    if (Board* target = find(address)) {
        target->onDisconnected = nullptr;
        target->onData = nullptr;
        target->gyroscopeOn = false;
    }
}

// For anything but a connected board's data characteristic nothing happens, and `onSubscribed` is
// not called.
void ScriptedRadio::subscribe(const engine::Characteristic& target, Done onSubscribed, Received onData) {
    if (Board* board = owner(target)) {
        board->onData = std::move(onData);
        postWhileConnected(*board, std::move(onSubscribed));
    }
}

void ScriptedRadio::write(const engine::Characteristic& target, engine::Bytes bytes, Done onSent) {
    Board* board = owner(target);
    if (!board)
        return;
    // Every byte is looked at, so the last start or stop command decides. Other bytes change
    // nothing.
    for (const std::uint8_t command : bytes)
        if (command == packets::startGyroscopeCommand || command == packets::stopGyroscopeCommand)
            board->gyroscopeOn = command == packets::startGyroscopeCommand;
    postWhileConnected(*board, std::move(onSent));
}

// Uses `find`, since `owner` accepts only the data characteristic. The battery is read when the
// callback runs, so it shows the level of that moment.
void ScriptedRadio::read(const engine::Characteristic& target, Received onValue) {
    const Board* board = find(target.address);
    if (board && target.service == packets::batteryService && target.id == packets::batteryLevel)
        postWhileConnected(*board, [board, onValue] { onValue(board->battery); });
}

void ScriptedRadio::onFrameBegin() {
    Radio::onFrameBegin();
    // The scan is stopped and the handler taken out before it is called, so that it may start a
    // new scan without having that one cleared again.
    if (onFound_ && power != Power::On) {
        stopScan();
        std::exchange(onScanError_, nullptr)(obstacle());
    }
    reportAdvertisers();
    for (Board& board : boards_)
        if (board.onData && board.streaming)
            stream(board);
}

// Repeats each frame for as long as the scan runs. A connected board is left out.
void ScriptedRadio::reportAdvertisers() {
    for (const Board& board : boards_)
        // A copy, since the callback may stop the scan.
        if (const Found onFound = onFound_; onFound && board.advertising && !board.onDisconnected)
            onFound(board.address, board.name);
}

Board* ScriptedRadio::find(const std::string& address) {
    const auto match = std::ranges::find(boards_, address, &Board::address);
    return match == boards_.end() ? nullptr : &*match;
}

// The model can be used unchecked once `onDisconnected` is set, as only boards with a model get
// connected.
Board* ScriptedRadio::owner(const engine::Characteristic& target) {
    Board* board = find(target.address);
    const bool owns = board && board->onDisconnected && target.service == board->model->serviceUuid &&
                      target.id == board->model->characteristicUuid;
    return owns ? board : nullptr;
}

// Connection is checked when the callback runs, not when it is posted, so a link lost in between
// silences it.
void ScriptedRadio::postWhileConnected(const Board& board, Done callback) {
    post([&board, callback = std::move(callback)] {
        if (board.onDisconnected)
            callback();
    });
}

} // namespace drive
