#pragma once

#include <QProcess>

#include <functional>
#include <string>

namespace testing_support {

/// A private system bus with bluez_stand_in.py on it, for this process and its children. Qt connects to the system bus
/// once, so there can be only one in a process, and it must come before any use of Bluetooth.
class BluezStandIn {
public:
    BluezStandIn();
    ~BluezStandIn();

    /// Gives the stand-in one of its commands, and returns its answer.
    std::string ask(const std::string& command);
    /// Ends the stand-in without a word to its clients.
    void vanish();

private:
    QProcess bus_, daemon_;
};

/// Runs Qt's events and `step` until the condition holds. False if it still does not after many real seconds.
bool eventually(
    const std::function<bool()>& condition, const std::function<void()>& step = [] {});

} // namespace testing_support
