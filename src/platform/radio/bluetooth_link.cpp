/*
 * Runs one connection to a Bluetooth Low Energy peripheral as a chain of Qt signals: connecting
 * leads to finding the services, then their details, and then to one report of all
 * characteristics. After that, subscriptions, reads and writes look up their target by its ids,
 * and answers come back through the callbacks kept in `listeners_` for each characteristic.
 * Failures of the connection end in `lose`, which tells the owner.
 */
#include "platform/radio/bluetooth_link.h"

#include <QBluetoothDeviceInfo>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

QBluetoothUuid uuidOf(const std::string& id) {
    // Four characters are taken as a 16-bit id in hexadecimal, so "180d" becomes 0x180d; other
    // lengths are parsed as a full UUID.
    constexpr std::size_t shortIdDigits = 4;
    const QString text = QString::fromStdString(id);
    return id.size() == shortIdDigits ? QBluetoothUuid(text.toUShort(nullptr, 16)) : QBluetoothUuid(text);
}

std::string idOf(const QBluetoothUuid& uuid) {
    // This is the long form even for a 16-bit id, and `uuidOf` reads it back to the same UUID.
    return uuid.toString(QUuid::WithoutBraces).toStdString();
}

engine::Bytes bytesOf(const QByteArray& value) {
    return {reinterpret_cast<const std::uint8_t*>(value.constData()), static_cast<std::size_t>(value.size())};
}

} // namespace

BluetoothLink::BluetoothLink(const QBluetoothDeviceInfo& peripheral, engine::Radio::Discovered onCharacteristic,
                             Done onLost)
    : address_(peripheral.address().toString().toStdString()), onCharacteristic_(std::move(onCharacteristic)),
      onLost_(std::move(onLost)), controller_(QLowEnergyController::createCentral(peripheral)) {
    // With `connections_` as the context object, the slots are cut off once it is destroyed.
    const auto on = [this](auto signal, auto slot) {
        QObject::connect(controller_.get(), signal, &connections_, slot);
    };
    on(&QLowEnergyController::connected, [this] { controller_->discoverServices(); });
    on(&QLowEnergyController::discoveryFinished, [this] { discoverDetails(); });
    on(&QLowEnergyController::disconnected, [this] { lose(); });
    on(&QLowEnergyController::errorOccurred, [this] { lose(); });
}

BluetoothLink::~BluetoothLink() {
    // Cleared first, so that a disconnection caused by the next line isn't reported as a loss.
    onLost_ = nullptr;
    controller_->disconnectFromDevice();
}

void BluetoothLink::open() {
    controller_->connectToDevice();
}

void BluetoothLink::lose() {
    // Emptied before the call, so an error followed by a disconnection is reported once.
    if (const Done onLost = std::exchange(onLost_, nullptr))
        onLost();
}

void BluetoothLink::discoverDetails() {
    // Services for which Qt gives no object are left out; the others are owned by `services_`.
    for (const QBluetoothUuid& id : controller_->services())
        if (QLowEnergyService* service = controller_->createServiceObject(id))
            services_[id].reset(service);
    if (services_.empty())
        lose();
    for (const auto& [id, service] : services_) {
        watch(*service);
        // Values are not read along with the details; `read` fetches them on demand.
        service->discoverDetails(QLowEnergyService::SkipValueDiscovery);
    }
}

void BluetoothLink::watch(QLowEnergyService& service) {
    const auto on = [&](auto signal, auto slot) { QObject::connect(&service, signal, &connections_, slot); };
    on(&QLowEnergyService::stateChanged, [this] { reportWhenDiscovered(); });
    on(&QLowEnergyService::characteristicChanged,
       [this](const QLowEnergyCharacteristic& source, const QByteArray& value) {
           if (const Received& onData = listeners_[source.uuid()].onData)
               onData(bytesOf(value));
       });
    on(&QLowEnergyService::characteristicRead, [this](const QLowEnergyCharacteristic& source, const QByteArray& value) {
        // The first value to arrive answers all the reads waiting for this characteristic. The
        // list is swapped out beforehand, so a callback that reads again joins a new list instead
        // of changing the one being walked.
        for (const Received& onValue : std::exchange(listeners_[source.uuid()].onValue, {}))
            onValue(bytesOf(value));
    });
    on(&QLowEnergyService::descriptorWritten, [this, &service](const QLowEnergyDescriptor& written) {
        // The signal names only the descriptor, so its characteristic is found by comparing.
        for (const auto& characteristic : service.characteristics())
            if (characteristic.clientCharacteristicConfiguration() == written)
                confirmSubscription(characteristic.uuid());
    });
    on(&QLowEnergyService::errorOccurred, [this](QLowEnergyService::ServiceError error) {
        // Without that write a subscription can't be confirmed, so it counts as a loss. Other
        // service errors leave the link as it is.
        if (error == QLowEnergyService::DescriptorWriteError)
            lose();
    });
}

/// Waits for every service, because the first report may be answered with a subscription to any of them.
void BluetoothLink::reportWhenDiscovered() {
    const auto discovered = [](const auto& entry) {
        return entry.second->state() == QLowEnergyService::RemoteServiceDiscovered;
    };
    // Runs at each state change of a service, but an emptied `onCharacteristic_` stops it after
    // the first report.
    if (!onCharacteristic_ || !std::ranges::all_of(services_, discovered))
        return;
    const auto report = std::exchange(onCharacteristic_, nullptr);
    for (const auto& [id, service] : services_)
        for (const auto& characteristic : service->characteristics())
            report({address_, idOf(id), idOf(characteristic.uuid())});
}

void BluetoothLink::subscribe(const engine::Characteristic& target, Done onSubscribed, Received onData) {
    const auto [service, characteristic] = locate(target);
    const QLowEnergyDescriptor configuration = characteristic.clientCharacteristicConfiguration();
    // An unknown target ends here too, since an invalid characteristic has no valid descriptor.
    if (!configuration.isValid()) {
        lose();
        return;
    }
    Listeners& listeners = listeners_[characteristic.uuid()];
    // The newest receiver replaces the one before, while the confirmations queue up.
    listeners.onData = std::move(onData);
    listeners.onSubscribed.push_back(std::move(onSubscribed));
    // Only the first of several waiting subscribers writes the descriptor; a second one shares its
    // confirmation. Once subscribed, later callers are confirmed at once, without another write.
    if (listeners.subscribed)
        confirmSubscription(characteristic.uuid());
    else if (listeners.onSubscribed.size() == 1)
        service->writeDescriptor(configuration, QLowEnergyCharacteristic::CCCDEnableNotification);
}

void BluetoothLink::confirmSubscription(const QBluetoothUuid& characteristic) {
    Listeners& listeners = listeners_[characteristic];
    listeners.subscribed = true;
    for (const Done& onSubscribed : std::exchange(listeners.onSubscribed, {}))
        onSubscribed();
}

bool BluetoothLink::write(const engine::Characteristic& target, engine::Bytes bytes) {
    const auto [service, characteristic] = locate(target);
    if (!characteristic.isValid())
        return false;
    const QByteArray value(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    service->writeCharacteristic(characteristic, value, QLowEnergyService::WriteWithoutResponse);
    // Tells that the value was handed to the service, not that it arrived, as no response is asked
    // for.
    return true;
}

void BluetoothLink::read(const engine::Characteristic& target, Received onValue) {
    const auto [service, characteristic] = locate(target);
    if (!characteristic.isValid())
        return;
    listeners_[characteristic.uuid()].onValue.push_back(std::move(onValue));
    service->readCharacteristic(characteristic);
}

BluetoothLink::Located BluetoothLink::locate(const engine::Characteristic& target) const {
    const auto entry = services_.find(uuidOf(target.service));
    if (entry == services_.end())
        return {};
    // The characteristic is invalid if the service lacks it, so callers check that before they use
    // the service pointer, which is null for an unknown service.
    return {entry->second.get(), entry->second->characteristic(uuidOf(target.id))};
}

} // namespace platform
