#pragma once

#include "ballmaze/shell/state_manager.h"

#include <cstdint>

namespace Marblo {

namespace States {
/// Waits, over the finish screen, for the upload of a finished run's time, and tells the state below whether it was
/// uploaded. It starts no upload itself: whoever starts one pushes a `WaitForTask` on it.
class UploadTime : public BaseState {
public:
    static constexpr const char* kFailed = "Failed to upload time";
    static constexpr const char* kCancelled = "The time was not uploaded: the upload was cancelled.";

    std::int64_t Time = 0; ///< Milliseconds.
    bool TimeUploaded = false;

    UploadTime() = default;
    explicit UploadTime(std::int64_t timeMs) : Time(timeMs) {}

    void Initialize() override;
    void Resume(const ExitResult& results) override;
    void Suspend() override;
    /// Hands on the `TimeUploaded` flag.
    ExitResult Cleanup() override;
};
} // namespace States
using States::UploadTime;

} // namespace Marblo
