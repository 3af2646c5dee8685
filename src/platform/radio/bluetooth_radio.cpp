/*
 * Finds Bluetooth Low Energy peripherals through Qt and keeps the links to connected ones, by
 * address. A scan stores each peripheral it hears in seen_, and connect takes it from there, so an
 * address must have been heard before it can be connected. Apart from subscribed data, results
 * reach the caller through post or postFor, not inside the signal that brought them. postFor holds
 * its scan or link weakly, so ending that scan or link also silences what is still queued.
 */
#include "platform/radio/bluetooth_radio.h"

#include "platform/radio/bluetooth_link.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>

namespace platform {
namespace {

using Agent = QBluetoothDeviceDiscoveryAgent;

constexpr const char* daemonName = "org.bluez";
/// A name that arrives after its address is reported only when a round ends, so scanning goes in short rounds.
constexpr int scanRoundMilliseconds = 3000;

/// Asked first, because a call to a daemon that is installed but cannot start blocks for many seconds.
bool daemonRunning() {
    const QDBusConnectionInterface* bus = QDBusConnection::systemBus().interface();
    return bus && bus->isServiceRegistered(daemonName);
}

/// Why the radio cannot be used now, or null.
const char* obstacle() {
    if (!daemonRunning())
        return engine::Radio::notAvailable;
    const QBluetoothLocalDevice adapter;
    if (!adapter.isValid())
        return engine::Radio::notAvailable;
    // A switched-off adapter is told apart from a missing one, because enable can do something
    // about it.
    return adapter.hostMode() == QBluetoothLocalDevice::HostPoweredOff ? engine::Radio::notEnabled : nullptr;
}

} // namespace

// Lives as long as scan_ holds it, and callbacks posted for it are dropped afterwards. The agent
// stays null when an obstacle kept the scan from starting.
struct BluetoothRadio::Scan {
    Found onFound;
    Failed onError;
    std::unique_ptr<Agent> agent;
};

BluetoothRadio::BluetoothRadio() = default;

BluetoothRadio::~BluetoothRadio() {
    BluetoothRadio::stopScan();
}

// Expiry is tested when the callback runs, not when it is queued. A null owner counts as expired,
// so a lookup in linkTo that finds nothing drops the callback.
void BluetoothRadio::postFor(std::weak_ptr<void> owner, Done callback) {
    post([owner = std::move(owner), callback = std::move(callback)] {
        if (!owner.expired())
            callback();
    });
}

void BluetoothRadio::initialize(Done onReady, Failed onError) {
    if (const char* error = obstacle())
        post([onError, error] { onError(error); });
    else
        post(std::move(onReady));
}

void BluetoothRadio::enable() {
    if (daemonRunning())
        QBluetoothLocalDevice().powerOn();
}

void BluetoothRadio::scan(Found onFound, Failed onError) {
    stopScan();
    // Set before the check for obstacles, because failScan takes both the owner and onError from
    // it.
    scan_ = std::make_shared<Scan>(Scan{std::move(onFound), std::move(onError)});
    if (const char* error = obstacle()) {
        failScan(error);
        return;
    }
    watchDaemon();
    scan_->agent = std::make_unique<Agent>();
    Agent* agent = scan_->agent.get();
    agent->setLowEnergyDiscoveryTimeout(scanRoundMilliseconds);
    QObject::connect(agent, &Agent::deviceDiscovered, [this](const auto& peripheral) { report(peripheral); });
    QObject::connect(agent, &Agent::deviceUpdated, [this](const auto& peripheral, auto) { report(peripheral); });
    // The next round starts from the queue, not inside the agent's own signal. If the scan is
    // stopped in between, the callback expires, so startDiscovery can rely on scan_.
    QObject::connect(agent, &Agent::finished, [this] { postFor(scan_, [this] { startDiscovery(); }); });
    QObject::connect(agent, &Agent::errorOccurred, [this] {
        // Asked again, since the adapter may have been switched off during the scan. An error
        // without a known obstacle counts as notAvailable.
        const char* error = obstacle();
        failScan(error ? error : notAvailable);
    });
    startDiscovery();
}

void BluetoothRadio::startDiscovery() {
    scan_->agent->start(Agent::LowEnergyMethod);
}

void BluetoothRadio::report(const QBluetoothDeviceInfo& peripheral) {
    // The system also lists what it remembers from earlier; only what it hears now has a signal strength.
    if (peripheral.rssi() == 0)
        return;
    const std::string address = peripheral.address().toString().toStdString();
    // The latest sighting replaces the earlier one and outlives the scan, so connect also works
    // after stopScan.
    seen_[address] = peripheral;
    postFor(scan_, [this, onFound = scan_->onFound, address, name = peripheral.name().toStdString()] {
        if (!links_.contains(address))
            onFound(address, name);
    });
}

void BluetoothRadio::failScan(const char* error) {
    // The scan is stopped before onError runs, so onError may start a new one that stays. If two
    // failures are queued, the first ends the scan and the second expires.
    postFor(scan_, [this, onError = scan_->onError, error] {
        stopScan();
        onError(error);
    });
}

void BluetoothRadio::stopScan() {
    if (scan_ && scan_->agent) {
        // Disconnected first, so that stopping cannot signal back into this object and start
        // another round.
        scan_->agent->disconnect();
        scan_->agent->stop();
    }
    scan_.reset();
}

/// Qt says nothing when the daemon goes away.
void BluetoothRadio::watchDaemon() {
    if (daemonWatcher_)
        return;
    auto watcher = std::make_unique<QDBusServiceWatcher>(daemonName, QDBusConnection::systemBus(),
                                                         QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(watcher.get(), &QDBusServiceWatcher::serviceUnregistered, [this] {
        if (scan_)
            failScan(notAvailable);
        // The loop is not disturbed by lost links, because the callback that connect gives them
        // only queues their removal from links_.
        for (const auto& [address, link] : links_)
            link->lose();
    });
    daemonWatcher_ = std::move(watcher);
}

void BluetoothRadio::connect(const std::string& address, Discovered onCharacteristic, Done onDisconnected) {
    const auto peripheral = seen_.find(address);
    // An unknown address is answered as a disconnection, and so is one already linked, whose
    // existing link stays as it is.
    if (peripheral == seen_.end() || links_.contains(address)) {
        post(std::move(onDisconnected));
        return;
    }
    const auto discovered = [this, address, onCharacteristic](const engine::Characteristic& characteristic) {
        postFor(linkTo(address), [onCharacteristic, characteristic] { onCharacteristic(characteristic); });
    };
    const auto lost = [this, address, onDisconnected] {
        // Erasing destroys the link, and this may run inside one of its signals, so it waits for
        // the queue. After disconnect the link is gone by then, and onDisconnected is not called.
        postFor(linkTo(address), [this, address, onDisconnected] {
            links_.erase(address);
            onDisconnected();
        });
    };
    links_[address] = std::make_shared<BluetoothLink>(peripheral->second, discovered, lost);
    // Opened only once it is in the map, because the callbacks find their owner there and may run
    // inside this call.
    links_[address]->open();
}

void BluetoothRadio::subscribe(const engine::Characteristic& target, Done onSubscribed, Received onData) {
    // Packets skip the queue: they would pile up in it while no frames run.
    if (const auto link = linkTo(target.address))
        link->subscribe(
            target, [this, owner = std::weak_ptr(link), onSubscribed] { postFor(owner, onSubscribed); },
            std::move(onData));
}

void BluetoothRadio::write(const engine::Characteristic& target, engine::Bytes bytes, Done onSent) {
    // onSent follows once the link has taken the bytes; it does not wait for word from the
    // peripheral.
    if (const auto link = linkTo(target.address); link && link->write(target, bytes))
        postFor(link, std::move(onSent));
}

void BluetoothRadio::read(const engine::Characteristic& target, Received onValue) {
    // The callback holds the link weakly, so a link that stores it does not keep itself alive.
    if (const auto link = linkTo(target.address))
        link->read(target, [this, owner = std::weak_ptr(link), onValue](engine::Bytes value) {
            postFor(owner, [onValue, copy = std::vector(value.begin(), value.end())] { onValue(copy); });
        });
}

std::shared_ptr<BluetoothLink> BluetoothRadio::linkTo(const std::string& address) const {
    const auto entry = links_.find(address);
    return entry == links_.end() ? nullptr : entry->second;
}

} // namespace platform
