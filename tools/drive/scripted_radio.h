#pragma once

#include "engine/math/vector.h"
#include "engine/services/radio.h"
#include "input/board/ble_device.h"

#include <deque>

namespace drive {

/// Boards that exist only in a script. They stand below the board link, so scanning, connecting and decoding really
/// run. Boards count from 0, in the order they were added; any other number throws a `Failure`.
class ScriptedRadio : public engine::Radio {
public:
    struct Board {
        std::string address;
        std::string name;
        const input::BLEdevice* model; ///< Null for a stranger's device.
        bool advertising = true;
        bool connectable = true;
        engine::Vec2 tilt;     ///< Degrees.
        engine::Vec2 lastTilt; ///< As of the last packet; the difference is what the gyroscope feels.
        bool streaming = true; ///< Whether a packet of the tilt goes out each frame.
        bool gyroscopeOn = false;
        std::vector<std::uint8_t> battery{87};
        Done onDisconnected; ///< Set while it is connected.
        Received onData;     ///< Set while it is subscribed to.
    };
    enum class Power { On, Off, Absent };

    Power power = Power::On;
    int enableRequests = 0; ///< They are counted, and change nothing.

    /// Adds a board, which is of the model that its name says, and lies level. Returns its number.
    int advertise(std::string name);
    /// From now on it streams that tilt: x degrees to the right and y degrees up the screen.
    void tilt(float x, float y, int number = 0);
    /// Sends one raw notification. The stream rests until the next `tilt`, so that it is not overwritten.
    void packet(engine::Bytes bytes, int number = 0);
    /// Breaks the link. The board then advertises again.
    void drop(int number = 0);

    Board& board(int number = 0);
    bool scanning() const { return static_cast<bool>(onFound_); }

    void initialize(Done onReady, Failed onError) override;
    void enable() override { ++enableRequests; }
    void scan(Found onFound, Failed onError) override;
    void stopScan() override { onFound_ = nullptr; }
    void connect(const std::string& address, Discovered onCharacteristic, Done onDisconnected) override;
    void disconnect(const std::string& address) override;
    void subscribe(const engine::Characteristic& target, Done onSubscribed, Received onData) override;
    void write(const engine::Characteristic& target, engine::Bytes bytes, Done onSent) override;
    void read(const engine::Characteristic& target, Received onValue) override;

    void onFrameBegin() override;

private:
    const char* obstacle() const { return power == Power::Off ? notEnabled : notAvailable; }
    Board* find(const std::string& address);
    /// The connected board whose data characteristic that is, or null.
    Board* owner(const engine::Characteristic& target);
    /// Runs the callback when the next frame begins, if the board is still connected then.
    void postWhileConnected(const Board& board, Done callback);
    void reportAdvertisers();

    std::deque<Board> boards_;
    Found onFound_;
    Failed onScanError_;
};

} // namespace drive
