#pragma once

#include "ballmaze/model/replay_data.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>

namespace Marblo {

/// Moves a ghost ball along a replay's samples, one physics step at a time, gliding between samples.
class ReplayAnimator : public engine::Component {
public:
    enum class AnimState { Stop = 0, Playing = 1, Finished = 2 };

    bool shouldLoop = false;
    std::unique_ptr<engine::Signal<>> finishEvent; ///< Made on first request.
    std::optional<ReplayData> replayData;
    AnimState animState = AnimState::Stop;
    int timestamp = 0; ///< Its own physics-step counter.
    std::size_t positionDataIndex = 0;

    /// Raised when the samples run out and it does not loop.
    engine::Signal<>& FinishEvent();
    /// Rewinds to the replay's start and puts the ghost at its first sample, in any state.
    void SetReplayData(ReplayData data);
    void Play() { animState = AnimState::Playing; }
    void Stop();
    void onStep() override;
};

} // namespace Marblo
