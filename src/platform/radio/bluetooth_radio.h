#pragma once

#include "engine/services/radio.h"

#include <QBluetoothDeviceInfo>
#include <QObject>

#include <map>

namespace platform {

class BluetoothLink;

/// The radio on Qt Bluetooth. Needs Qt's event loop to run between frames. It leaves the system alone until it is
/// first asked for something.
class BluetoothRadio : public engine::Radio {
public:
    BluetoothRadio();
    ~BluetoothRadio() override;

    void initialize(Done onReady, Failed onError) override;
    void enable() override;
    void scan(Found onFound, Failed onError) override;
    void stopScan() override;
    void connect(const std::string& address, Discovered onCharacteristic, Done onDisconnected) override;
    void disconnect(const std::string& address) override { links_.erase(address); }
    void subscribe(const engine::Characteristic& target, Done onSubscribed, Received onData) override;
    void write(const engine::Characteristic& target, engine::Bytes bytes, Done onSent) override;
    void read(const engine::Characteristic& target, Received onValue) override;

private:
    struct Scan;

    /// Runs the callback when the next frame begins, unless its scan or link has ended by then.
    void postFor(std::weak_ptr<void> owner, Done callback);
    void startDiscovery();
    void report(const QBluetoothDeviceInfo& peripheral);
    void failScan(const char* error);
    void watchDaemon();
    std::shared_ptr<BluetoothLink> linkTo(const std::string& address) const;

    std::shared_ptr<Scan> scan_;
    std::map<std::string, QBluetoothDeviceInfo> seen_;
    std::map<std::string, std::shared_ptr<BluetoothLink>> links_;
    std::unique_ptr<QObject> daemonWatcher_;
};

} // namespace platform
