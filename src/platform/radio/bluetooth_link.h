#pragma once

#include "engine/services/radio.h"

#include <QLowEnergyController>

#include <map>

namespace platform {

/// The connection to one peripheral. Its callbacks run inside Qt's signals, and some inside the call that asks.
class BluetoothLink {
public:
    using Done = engine::Radio::Done;
    using Received = engine::Radio::Received;

    BluetoothLink(const QBluetoothDeviceInfo& peripheral, engine::Radio::Discovered onCharacteristic, Done onLost);
    ~BluetoothLink();
    BluetoothLink(const BluetoothLink&) = delete;
    BluetoothLink& operator=(const BluetoothLink&) = delete;

    void open();
    /// Reports the link as lost, once.
    void lose();

    /// A board that refuses is of no use, so that loses the link.
    void subscribe(const engine::Characteristic& target, Done onSubscribed, Received onData);
    /// False if the peripheral has no such characteristic.
    bool write(const engine::Characteristic& target, engine::Bytes bytes);
    void read(const engine::Characteristic& target, Received onValue);

private:
    /// Who waits for what on one characteristic.
    struct Listeners {
        bool subscribed = false;
        std::vector<Done> onSubscribed;
        Received onData;
        std::vector<Received> onValue;
    };
    struct Located {
        QLowEnergyService* service = nullptr;
        QLowEnergyCharacteristic characteristic;
    };

    void discoverDetails();
    void watch(QLowEnergyService& service);
    void reportWhenDiscovered();
    void confirmSubscription(const QBluetoothUuid& characteristic);
    Located locate(const engine::Characteristic& target) const;

    std::string address_;
    engine::Radio::Discovered onCharacteristic_;
    Done onLost_;
    std::map<QBluetoothUuid, Listeners> listeners_;
    std::unique_ptr<QLowEnergyController> controller_;
    std::map<QBluetoothUuid, std::unique_ptr<QLowEnergyService>> services_;
    QObject connections_; ///< Last, so that no signal arrives while the rest is being destroyed.
};

} // namespace platform
