#pragma once

#include "ballmaze/model/replay_data.h"
#include "ballmaze/world/input_controllers.h"

#include <memory>
#include <optional>
#include <string>

namespace Marblo {

namespace States {
class Gameplay;
}
using States::Gameplay;

namespace InputControllers {
/// Steers the ball from a recorded run: each recorded input from its step on, and the ball's recorded state forced at
/// the steps where it was sampled. When the inputs run out the run counts as finished.
class ReplayController : public BasePlayerController {
public:
    /// Reads the built-in replay of that name. A missing or unreadable one is logged and ends the run at once, so that
    /// nothing waits on a ball that would never move.
    ReplayController(const std::string& replayName, Gameplay* playState);

    /// The play state whose step counter it follows; empty once that state is gone.
    std::weak_ptr<Gameplay*> gameplayState;
    engine::Vec2 playerInputVector{0};
    std::optional<ReplayData> replayData;
    std::size_t inputDataIndex = 0, positionDataIndex = 0;

    engine::Vec2 GetInputVector() override;

    /// The replay that a level directory names: its bytes are the resource "ballmaze/" + name + ".replay".
    /// Throws `ReplayFormatError` for one that is missing or unreadable.
    static ReplayData LoadResource(const std::string& name);
    /// The warning logged for a replay of another version of the map.
    static std::string MismatchWarning(std::int32_t replayHash, std::int32_t mapHash);

private:
    void advance(int step);
};
} // namespace InputControllers
using InputControllers::ReplayController;

} // namespace Marblo
