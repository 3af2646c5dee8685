#pragma once

#include "engine/audio/audio_output.h"
#include "engine/services/resources.h"

namespace platform {

/// Knows the packaged clips and their lengths, and plays nothing.
class SilentOutput : public engine::AudioOutput {
public:
    /// The resources must outlive it.
    explicit SilentOutput(const engine::Resources& resources) : resources_(resources) {}

    std::optional<float> length(const std::string& clip) override;

protected:
    const engine::Resources& resources() const { return resources_; }

private:
    const engine::Resources& resources_;
};

} // namespace platform
