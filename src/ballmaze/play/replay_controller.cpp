/*
 * Feeds the ball from a recorded run. The constructor loads the replay, ties it to a play state
 * and compares map hashes. Each GetInputVector call then passes that state's step counter to
 * advance, which moves two separate indices through the inputs and the position samples. Once the
 * inputs are used up, the goal handling of the player controller is called.
 */
#include "ballmaze/play/replay_controller.h"

#include "ballmaze/play/gameplay.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/game_world.h"
#include "ballmaze/world/player_controller.h"
#include "engine/services/log.h"
#include "engine/services/resources.h"

#include <sstream>

namespace Marblo {

ReplayData ReplayController::LoadResource(const std::string& name) {
    const std::optional<std::string> bytes = engine::resources().read("ballmaze/" + name + ".replay");
    if (!bytes)
        throw ReplayFormatError("The replay " + name + " is missing");
    std::istringstream stream(*bytes);
    // Parse errors keep their type and gain the replay's name, so the constructor's single catch
    // covers missing and unreadable replays alike.
    try {
        return ReplayData::CreateFromStream(stream);
    } catch (const ReplayFormatError& error) {
        throw ReplayFormatError("The replay " + name + " cannot be read: " + error.what());
    }
}

std::string ReplayController::MismatchWarning(std::int32_t replayHash, std::int32_t mapHash) {
    return "Warning:  Map does not match playback data!\nReplay: " + std::to_string(replayHash) +
           "\nMap:" + std::to_string(mapHash);
}

std::unique_ptr<BasePlayerController> InputControllers::NewReplayController(const std::string& replayName) {
    // The cast gives null when the current state is not a Gameplay, and the controller is then
    // built without a play state.
    Gameplay* play =
        CommonData::mainGame ? dynamic_cast<Gameplay*>(&CommonData::mainGame->stateManager.CurrentState()) : nullptr;
    return std::make_unique<ReplayController>(replayName, play);
}

ReplayController::ReplayController(const std::string& replayName, Gameplay* playState) {
    // Held weakly, so it has to be locked at each use. Without a play state GetInputVector keeps
    // returning its initial zero vector.
    if (playState)
        gameplayState = playState->lifetime();
    try {
        replayData = LoadResource(replayName);
    } catch (const ReplayFormatError& error) {
        engine::log::error(error.what());
        // The optional must hold a value here: left unset, it would make GetInputVector return
        // early and never reach the goal handling.
        replayData = ReplayData(); // No inputs: the run ends at the first step.
        return;
    }
    // A hash of 0 stands for no game world. A mismatch only warns, and the replay still plays.
    const std::int32_t mapHash = CommonData::gameWorld ? CommonData::gameWorld->mapHash() : 0;
    if (replayData->mapHash != mapHash)
        engine::log::warning(MismatchWarning(replayData->mapHash, mapHash));
}

engine::Vec2 ReplayController::GetInputVector() {
    const std::shared_ptr<Gameplay*> play = gameplayState.lock();
    if (!play || !replayData || (*play)->fixedUpdateTimestamp < 0)
        return playerInputVector;
    advance((*play)->fixedUpdateTimestamp);
    // A last input at step 50 is still applied at step 50; at step 51 the index moves past it and
    // the run ends.
    if (inputDataIndex >= replayData->inputData.size())
        if (PlayerController* ball = CommonData::mainGame ? CommonData::mainGame->GetPlayerController() : nullptr)
            ball->HandleGoalCollision();
    return playerInputVector;
}

void ReplayController::advance(int step) {
    const auto& inputs = replayData->inputData;
    const auto& samples = replayData->positionData;
    // Entries older than the step are passed over without being applied, so one takes effect only
    // when the counter equals its timestamp. Both lists must be in ascending order, and a smaller
    // step does not move the indices back.
    while (inputDataIndex < inputs.size() && inputs[inputDataIndex].timestamp < step)
        ++inputDataIndex;
    while (positionDataIndex < samples.size() && samples[positionDataIndex].timestamp < step)
        ++positionDataIndex;
    // The recorded state first, then the steering that was chosen in it.
    if (positionDataIndex < samples.size() && samples[positionDataIndex].timestamp == step) {
        const PositionDataEntry& sample = samples[positionDataIndex];
        if (const std::shared_ptr<Gameplay*> play = gameplayState.lock())
            (*play)->SetPlayerPosition(sample.position, sample.rotation, sample.velocity, sample.angularVelocity);
    }
    // Between inputs the vector keeps its value: with inputs at 10 and 14, the first one steers
    // steps 10 to 13.
    if (inputDataIndex < inputs.size() && inputs[inputDataIndex].timestamp == step)
        playerInputVector = inputs[inputDataIndex].playerInputVector;
}

} // namespace Marblo
