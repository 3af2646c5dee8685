#include "platform/audio/sound_device.h"

#include <AL/alext.h>

namespace platform {

std::unique_ptr<SoundDevice> SoundDevice::adopt(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device)
        return nullptr;
    std::unique_ptr<SoundDevice> owner(new SoundDevice(device));
    // No sound has a place in space, so the filters that place sounds on headphones would only colour them.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
    owner->context_ = alcCreateContext(device, attributes.data());
    return owner->context_ && alcMakeContextCurrent(owner->context_) ? std::move(owner) : nullptr;
}

SoundDevice::~SoundDevice() {
    if (context_) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    alcCloseDevice(device_);
}

} // namespace platform
