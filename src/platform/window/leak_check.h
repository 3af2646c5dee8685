#pragma once

namespace platform {

/// In a build with the address sanitizer, runs its leak check when this goes rather than at exit; elsewhere does
/// nothing. Closing the display unloads the GL driver, and the check at exit then reads the driver's thread storage
/// after it is gone and at times crashes. Made after the application object and before the engine, it checks once
/// all of the app's own objects are gone, and so finds the same leaks.
class EarlyLeakCheck {
public:
    EarlyLeakCheck() = default;
    EarlyLeakCheck(const EarlyLeakCheck&) = delete;
    EarlyLeakCheck& operator=(const EarlyLeakCheck&) = delete;
    ~EarlyLeakCheck();
};

} // namespace platform
