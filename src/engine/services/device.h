#pragma once

#include "engine/services/service.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Orientation { Automatic, LandscapeLeft, LandscapeRight, Portrait };

struct DeviceFacts {
    std::string name;
    /// The same on every run on one device.
    std::string uniqueId;
    std::string runtimeVersion;
    /// Ticks a second; 0 where there is no such timer.
    std::uint64_t processorTimerFrequency = 0;
    std::uint64_t graphicsTimerFrequency = 0;
};

/// What the app asks of the screen. The window follows these as far as its system allows.
struct ScreenWishes {
    bool neverSleep = false;
    Orientation orientation = Orientation::Automatic;
    bool pointerVisible = true;
    /// Frames a second; 0 or less for the default. The app never runs faster than `Time::framesPerSecond`.
    int frameRateTarget = 0;
    bool headMountedDisplay = false;
};

/// The machine the app runs on, and the other programs on it.
class Device : public Service {
public:
    DeviceFacts facts;
    ScreenWishes screen;

    /// True on a system that has no such service to switch off.
    virtual bool locationEnabled() const { return true; }
    virtual void startLocation() {}

    /// Runs a program, without a shell, and waits for the first line that it prints, which may be empty.
    /// Nothing if it cannot be started or takes longer than `timeoutSeconds`.
    virtual std::optional<std::string>
    firstOutputLine(const std::string& program, const std::vector<std::string>& arguments, float timeoutSeconds) = 0;
    /// Hand a web or mail address, or a file, to the user's program for it. False if that failed.
    virtual bool openLink(const std::string& address) = 0;
    virtual bool openFile(const std::string& path) = 0;
};

inline Device& device() {
    return service<Device>();
}

} // namespace engine
