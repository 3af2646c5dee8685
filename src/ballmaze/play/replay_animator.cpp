/*
 * Plays recorded positions back on the object, with timestamp going up by one for each step that
 * places it. SetReplayData stores the samples and rewinds but leaves animState alone, so Play is
 * still needed to start. onStep then looks for the first sample not earlier than timestamp and
 * places the object on it or between it and the one before. Past the last sample it either rewinds
 * or finishes and emits the event.
 */
#include "ballmaze/play/replay_animator.h"

#include "engine/scene/object.h"

#include <glm/gtc/quaternion.hpp>

namespace Marblo {

engine::Signal<>& ReplayAnimator::FinishEvent() {
    // onStep skips the emit while this is unset, so a listener has to ask for the event before the
    // replay ends.
    if (!finishEvent)
        finishEvent = std::make_unique<engine::Signal<>>();
    return *finishEvent;
}

void ReplayAnimator::SetReplayData(ReplayData data) {
    replayData = std::move(data);
    timestamp = 0;
    positionDataIndex = 0;
    if (!replayData->positionData.empty()) {
        object().setPosition(replayData->positionData.front().position);
        object().setRotation(replayData->positionData.front().rotation);
    }
}

void ReplayAnimator::Stop() {
    animState = AnimState::Stop;
    timestamp = 0;
    positionDataIndex = 0;
}

void ReplayAnimator::onStep() {
    if (animState != AnimState::Playing || !replayData)
        return;
    const std::vector<PositionDataEntry>& samples = replayData->positionData;
    // The index only moves forward here, which relies on samples in ascending order of timestamp.
    while (positionDataIndex < samples.size() && samples[positionDataIndex].timestamp < timestamp)
        ++positionDataIndex;
    if (positionDataIndex < samples.size()) {
        const PositionDataEntry& next = samples[positionDataIndex];
        if (positionDataIndex > 0 && next.timestamp != timestamp) {
            // Between two samples: the index passed the earlier one, so 0 < h < 1.
            const PositionDataEntry& last = samples[positionDataIndex - 1];
            // Samples at 10 and 20 with timestamp 13 give h = 3 / 10 = 0.3.
            const float h =
                static_cast<float>(timestamp - last.timestamp) / static_cast<float>(next.timestamp - last.timestamp);
            object().setPosition(glm::mix(engine::Vec3(last.position), engine::Vec3(next.position), h));
            object().setRotation(glm::slerp(engine::Quat(last.rotation), engine::Quat(next.rotation), h));
        } else {
            // Either an exact hit, or a time before the first sample, where there is nothing
            // earlier to blend from.
            object().setPosition(next.position);
            object().setRotation(next.rotation);
        }
        ++timestamp;
        return;
    }
    // The rewind uses up a step: the object stays put and the first sample is applied on the next
    // one.
    if (shouldLoop) {
        timestamp = 0;
        positionDataIndex = 0;
        return;
    }
    animState = AnimState::Finished;
    if (finishEvent)
        finishEvent->emit();
}

} // namespace Marblo
