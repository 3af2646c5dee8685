#pragma once

#include "ballmaze/model/replay_data.h"

namespace Marblo {

class PlayerController;

/// The ball's state and steering as the recorder samples them.
struct BallSample {
    engine::Vec3 position, velocity, angularVelocity;
    engine::Quat rotation{1, 0, 0, 0};
};

/// Builds a replay during play: the ball's state every few physics steps, and each change of its input.
class GameplayRecorder {
public:
    static constexpr std::size_t maxRecords = 6000; ///< Per list; a longer run stops being recorded.
    static constexpr unsigned kDefaultInterval = 3;

    std::vector<PositionDataEntry> positionData;
    std::vector<InputDataEntry> inputData;
    engine::Vec2 previousPlayerInputVector{0};
    std::string mapId;
    unsigned positionRecordInterval = kDefaultInterval; ///< Physics steps between samples; 0 means the default.

    GameplayRecorder(std::string mapId_, unsigned interval);

    void Reset(std::string mapId_);
    /// Records the ball's physics step `step`, counted from 0 when it was spawned.
    void Update(PlayerController& ball, std::int32_t step);
    /// The same as `Update`, with the ball's state already taken; `input` is asked only when something is recorded.
    template <class Input>
    void Record(std::int32_t step, const BallSample& ball, Input&& input);
    /// A replay of the map id and the current world's hash.
    ReplayData CreateReplayData() const;
    ReplayData CreateReplayData(std::int32_t mapHash) const;
    void OutputToFile(const std::filesystem::path& fileName) const;

private:
    bool full() const { return positionData.size() >= maxRecords || inputData.size() >= maxRecords; }
};

template <class Input>
void GameplayRecorder::Record(std::int32_t step, const BallSample& ball, Input&& input) {
    if (full())
        return;
    const unsigned interval = positionRecordInterval == 0 ? kDefaultInterval : positionRecordInterval;
    if (step % static_cast<std::int64_t>(interval) == 0)
        positionData.push_back({step, ball.position, ball.rotation, ball.velocity, ball.angularVelocity});
    // The engine's equality of two vectors: closer than 0.00001.
    constexpr float kSameInputSquared = 9.99999944e-11f;
    const engine::Vec2 now = input();
    const engine::Vec2 change = now - previousPlayerInputVector;
    if (change.x * change.x + change.y * change.y < kSameInputSquared)
        return;
    inputData.push_back({step, now});
    previousPlayerInputVector = now;
}

} // namespace Marblo
