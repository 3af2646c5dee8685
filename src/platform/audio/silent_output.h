#pragma once

#include "engine/audio/audio_output.h"
#include "engine/services/resources.h"

namespace platform {

/// Plays nothing, and takes every clip to last a second.
class SilentOutput : public engine::AudioOutput {
public:
    explicit SilentOutput(const engine::Resources&) {}

    std::optional<float> length(const std::string&) override { return 1; }
};

} // namespace platform
