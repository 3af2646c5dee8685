#pragma once

#include <QDBusPendingReply>

namespace platform {

/// Asks the desktop to keep the screen on for as long as it lives: a patient who is balancing touches nothing.
/// A desktop without the screen-saver service ignores it.
class SleepInhibitor {
public:
    SleepInhibitor();
    SleepInhibitor(const SleepInhibitor&) = delete;
    SleepInhibitor& operator=(const SleepInhibitor&) = delete;
    ~SleepInhibitor();

private:
    QDBusPendingReply<uint> cookie_;
};

} // namespace platform
