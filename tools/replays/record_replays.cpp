// Records a replay of every built-in level of the ball maze, through the real game and its recorder: a scripted
// player tilts the board along the cheapest route until the ball reaches the goal.
//
//     cmake --build --preset dev && build/vimo-record-replays data
//
// reads the packaged levels and writes data/ballmaze/<replay>.replay for each entry of the level directory. It exits 1
// when a level names no replay or is not finished.

#include "ballmaze/play/gameplay.h"
#include "ballmaze/play/level_finished.h"
#include "ballmaze/play/level_select.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/game_world.h"
#include "drive/commands.h"
#include "drive/maze_autopilot.h"
#include "drive/scripted_player.h"
#include "engine/physics/body_3d.h"
#include "engine/services/time.h"
#include "platform/services.h"

#include <fmt/format.h>
#include <iostream>

namespace {

using namespace Marblo;

constexpr double kLongestRun = 240; ///< Simulated seconds.
/// A real board never reads the same twice; nor does this one, so every physics step records a change of steering
/// and a replay's last input falls on the step that reaches the goal. The player stays short of the board's full
/// tilt, where every reading would be the same.
constexpr drive::Skill kSteadyHand{.delay = 0, .wobble = 0.2f};
constexpr float kShortOfFullTilt = 0.95f;

StateManager& stack() {
    return CommonData::mainGame->stateManager;
}

/// Plays the level at `index` of the list on the screen; the recorded run, or nothing when the goal was not reached.
std::optional<ReplayData> record(drive::Session& session, LevelSelect& select, int index) {
    select.mapSelection = index;
    session.runFrames(1);
    const auto route = autopilot::planRoute(CommonData::gameWorld->worldMap);
    if (route.empty())
        return std::nullopt;
    stack().PushState(std::make_unique<Gameplay>());
    dynamic_cast<Gameplay&>(stack().CurrentState()).EnableRecording();

    autopilot::Pilot pilot(route);
    engine::Handle<engine::Object> ball;
    const drive::ScriptedPlayer player(
        session,
        [&] {
            MainGame& game = *CommonData::mainGame;
            if (game.player != ball) {
                ball = game.player;
                pilot.restart();
            }
            const auto* body = ball ? ball->get<engine::Body3D>() : nullptr;
            if (!body)
                return engine::Vec2{};
            const engine::Vec3 at = ball->position();
            return kShortOfFullTilt * pilot.steer({at.x, at.z}, {body->velocity.x, body->velocity.z});
        },
        kSteadyHand);
    const auto finished = [] { return dynamic_cast<LevelFinished*>(&stack().CurrentState()) != nullptr; };
    const double began = engine::time().now();
    while (!finished() && engine::time().now() - began < kLongestRun)
        session.runFrames(1);
    if (!finished())
        return std::nullopt;
    std::optional<ReplayData> run = CommonData::gameWorld->PreviousReplayData;
    session.tap("LevelsButton");
    return run;
}

int recordAll(const std::filesystem::path& data) {
    drive::Session session;
    session.startWithBoard();
    for (const char* line : {"open BallMaze", "wait 1", "tap PlayButton", "wait 1"})
        drive::runCommand(session, line);
    auto& select = dynamic_cast<LevelSelect&>(stack().CurrentState());
    const std::vector<PremadeLevelEntry> levels = select.levelDir.levels;
    int failures = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const PremadeLevelEntry& level = levels[i];
        if (level.replay.empty()) {
            std::cerr << level.name << ": the level directory names no replay for it\n";
            ++failures;
            continue;
        }
        const std::optional<ReplayData> run = record(session, select, static_cast<int>(i));
        if (!run) {
            std::cerr << level.name << ": the goal was not reached\n";
            ++failures;
            continue;
        }
        const std::filesystem::path file = data / "ballmaze" / (level.replay + ".replay");
        std::filesystem::create_directories(file.parent_path());
        run->WriteToFile(file);
        std::cout << fmt::format("{}: {} samples, {} inputs -> {}\n", level.name, run->positionData.size(),
                                 run->inputData.size(), file.string());
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: vimo-record-replays DATA_FOLDER\n"
                     "Records a replay of every built-in ball-maze level into DATA_FOLDER/ballmaze/.\n";
        return 2;
    }
    try {
        platform::connectLog();
        return recordAll(argv[1]);
    } catch (const std::exception& failure) {
        std::cerr << "vimo-record-replays: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
