#pragma once

#include <AL/alc.h>

#include <memory>
#include <vector>

namespace platform {

/// An open OpenAL device, whose context is the current one for as long as it lives.
class SoundDevice {
public:
    /// Takes over an opened device. Null if `device` is, or if it cannot play.
    static std::unique_ptr<SoundDevice> adopt(ALCdevice* device, std::vector<ALCint> attributes = {});

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

private:
    explicit SoundDevice(ALCdevice* device) : device_(device) {}

    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
};

} // namespace platform
