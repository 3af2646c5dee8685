/*
 * Turns the live ball into replay samples and packs them into a ReplayData. Update reads position,
 * rotation and velocities, then leaves it to Record to decide what is kept; CreateReplayData
 * copies out the lists gathered since the last Reset.
 */
#include "ballmaze/play/gameplay_recorder.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/world/game_world.h"
#include "ballmaze/world/player_controller.h"

namespace Marblo {

GameplayRecorder::GameplayRecorder(std::string mapId_, unsigned interval) : positionRecordInterval(interval) {
    Reset(std::move(mapId_));
}

void GameplayRecorder::Reset(std::string mapId_) {
    mapId = std::move(mapId_);
    positionData = {};
    inputData = {};
    // The next run's first input is compared with zero, not with the last steering of the run
    // before.
    previousPlayerInputVector = engine::Vec2{0};
}

void GameplayRecorder::Update(PlayerController& ball, std::int32_t step) {
    BallSample sample;
    engine::Object& object = ball.object();
    sample.position = object.position();
    sample.rotation = object.rotation();
    // A ball without a body is recorded with the sample's default velocities.
    if (const auto* body = object.get<engine::Body3D>()) {
        sample.velocity = body->velocity;
        sample.angularVelocity = body->angularVelocity;
    }
    Record(step, sample,
           [&ball] { return ball.inputController ? ball.inputController->GetInputVector() : engine::Vec2{0}; });
}

ReplayData GameplayRecorder::CreateReplayData() const {
    // With no world loaded the hash is 0.
    return CreateReplayData(CommonData::gameWorld ? CommonData::gameWorld->mapHash() : 0);
}

ReplayData GameplayRecorder::CreateReplayData(std::int32_t mapHash) const {
    return ReplayData(mapId, mapHash, positionData, inputData);
}

void GameplayRecorder::OutputToFile(const std::filesystem::path& fileName) const {
    CreateReplayData().WriteToFile(fileName);
}

} // namespace Marblo
