#pragma once

#include "engine/services/service.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

using Bytes = std::span<const std::uint8_t>;

/// One characteristic of one peripheral. Ids are 128-bit ones with hyphens, or four hex digits.
struct Characteristic {
    std::string address;
    std::string service;
    std::string id;
};

/// A Bluetooth LE central. Callbacks run on the main thread, before a frame's steps and never inside the call that
/// asked for them. This one is for a device without a radio.
class Radio : public Service {
public:
    using Done = std::function<void()>;
    using Failed = std::function<void(const std::string& error)>;
    using Found = std::function<void(const std::string& address, const std::string& name)>;
    using Discovered = std::function<void(const Characteristic&)>;
    /// The bytes are good only during the call.
    using Received = std::function<void(Bytes)>;

    static constexpr const char* notEnabled = "Bluetooth LE Not Enabled";
    static constexpr const char* notAvailable = "Bluetooth LE Not Available";

    /// One of the two callbacks runs.
    virtual void initialize(Done onReady, Failed onError);
    /// Asks the system to switch the radio on.
    virtual void enable() {}
    /// Wishes, which a system may ignore.
    virtual void preferLowLatencyScan() {}
    virtual void preferHighPriorityConnections() {}

    /// Reports advertising peripherals, perhaps repeatedly, until `stopScan`, a newer scan or an error. Those that are
    /// connected already are left out.
    virtual void scan(Found onFound, Failed onError);
    virtual void stopScan() {}

    /// Connects to an address that a scan has reported, and reports each of its characteristics. `onDisconnected` runs
    /// once, when the link is lost or cannot be made.
    virtual void connect(const std::string& address, Discovered onCharacteristic, Done onDisconnected);
    /// Ends a link; none of its callbacks runs again.
    virtual void disconnect(const std::string& /*address*/) {}

    // A radio keeps the callbacks, so they come by value also where this stand-in drops them.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    /// Every request is confirmed; notifications go to the latest.
    virtual void subscribe(const Characteristic&, Done /*onSubscribed*/, Received /*onData*/) {}
    /// Asks for no response: `onSent` says only that the bytes have left.
    virtual void write(const Characteristic&, Bytes, Done /*onSent*/) {}
    virtual void read(const Characteristic&, Received /*onValue*/) {}
    // NOLINTEND(performance-unnecessary-value-param)

    virtual void log(std::string_view line);

    void onFrameBegin() override;

protected:
    /// Runs the callback when the next frame begins.
    void post(Done callback) { posted_.push_back(std::move(callback)); }

private:
    std::vector<Done> posted_;
};

inline Radio& radio() {
    return service<Radio>();
}

} // namespace engine
