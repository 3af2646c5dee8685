/*
 * Plays the built-in levels through the real menus and physics, with an autopilot in place of a
 * person. For each level a route is planned from the map file, the level is opened by tapping, and
 * a scripted player asks the pilot for a tilt until the finished state appears or time runs out.
 * One suite uses the default skill on all levels, the other a slow player on the first few.
 */
#include "ballmaze/play/level_finished.h"
#include "ballmaze/play/level_select.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/player_controller.h"
#include "drive/maze_autopilot.h"
#include "drive/scripted_player.h"
#include "engine/physics/body_3d.h"
#include "engine/services/resources.h"
#include "engine/services/time.h"
#include "support/journey_test.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>

namespace Marblo {
namespace {

using autopilot::Pilot;

constexpr int levelCount = 12;
constexpr double longestRun = 240; ///< Simulated seconds.

/// Every built-in level can be finished by tilting the board alone, by a player who follows the cheapest route.
class BuiltInLevel : public testing_support::JourneyTest, public testing::WithParamInterface<int> {
protected:
    BuiltInLevel() {
        startWithBoard();
        play("open BallMaze\nwait 1\ntap PlayButton\nwait 1");
    }

    bool finish(int level, drive::Skill skill, std::vector<engine::Vec2>& tilts, std::string& why);

    /// The tilts wanted in each frame, for replays to be made from.
    void keepRun(int level, const std::vector<engine::Vec2>& tilts) {
        // Nothing is written unless this variable names a folder. The stream does not create the
        // folder, so it has to exist.
        const char* folder = std::getenv("VIMO_KEEP_RUNS");
        if (!folder)
            return;
        // Levels count from 0 in the tests and from 1 in file names: level 0 is kept as
        // "level01.json".
        std::ofstream out(fmt::format("{}/level{:02}.json", folder, level + 1));
        out << "{\"framesPerSecond\":60,\"tilt\":[";
        for (std::size_t i = 0; i < tilts.size(); ++i)
            out << (i ? "," : "") << fmt::format("[{:.3f},{:.3f}]", tilts[i].x, tilts[i].y);
        out << "]}\n";
    }
};

/// Plays a level along the planned route; false if the goal was not reached in time.
bool BuiltInLevel::finish(int level, drive::Skill skill, std::vector<engine::Vec2>& tilts, std::string& why) {
    const LevelMap map = LevelMap::FromJson(
        *engine::resources().read(fmt::format("ballmaze/levels/level{:02}.json", level + 1)), "level");
    const auto route = autopilot::planRoute(map);
    // Without a route there is nothing to steer by, so the test fails at once with a reason
    // instead of using up the whole time limit.
    if (route.empty()) {
        why = map.name + ": no route";
        return false;
    }

    // Integer division gives the pages to turn: none for a level below `ButtonsPerPage`, one for
    // the next group, and so on. The level's button can be tapped by name only once its page is
    // showing.
    for (int page = 0; page < level / BaseLevelSelect::ButtonsPerPage; ++page)
        play("tap ForwardButton");
    play("tap " + map.name + "\nwait 1\ntap PlayButton");

    Pilot pilot(route);
    engine::Handle<engine::Object> ball;
    // Counts the first ball too, because `ball` starts out empty and so differs from the game's
    // first one.
    int respawns = 0;
    // The callback holds references to the pilot, the ball and the counter, so these are declared
    // before the player and outlive it.
    const drive::ScriptedPlayer player(
        app,
        [&] {
            MainGame& game = *CommonData::mainGame;
            // A new ball means the old one was lost, so the pilot has to begin the route again
            // instead of steering for a waypoint further on.
            if (game.player != ball) {
                ball = game.player;
                pilot.restart();
                ++respawns;
            }
            // With no ball or no body on it, the default wish is handed over and also recorded, so
            // the list gets one entry for each request.
            engine::Vec2 wish;
            if (ball)
                if (auto* body = ball->get<engine::Body3D>()) {
                    const engine::Vec3 at = ball->position();
                    // The board lies in the x and z plane, so height and vertical speed are left
                    // out of the steering.
                    wish = pilot.steer({at.x, at.z}, {body->velocity.x, body->velocity.z});
                }
            tilts.push_back(wish);
            return wish;
        },
        skill);
    const double began = engine::time().now();
    // The limit is measured on the engine's clock, so a slow machine does not shorten the attempt.
    while (!dynamic_cast<LevelFinished*>(&CommonData::mainGame->stateManager.CurrentState()) &&
           engine::time().now() - began < longestRun)
        app.runFrames(1);
    // Asks for the state once more, because the loop also ends when time is up.
    if (dynamic_cast<LevelFinished*>(&CommonData::mainGame->stateManager.CurrentState()))
        return true;
    why = fmt::format("{}: stuck before waypoint {} of {} after {} balls", map.name, pilot.reached(), route.size(),
                      respawns);
    return false;
}

TEST_P(BuiltInLevel, IsFinishedByTiltAlone) {
    std::vector<engine::Vec2> tilts;
    std::string why;
    // `ASSERT_TRUE` ends the test on failure, so only runs that reached the goal are kept.
    ASSERT_TRUE(finish(GetParam(), {}, tilts, why)) << why;
    keepRun(GetParam(), tilts);
}

// `Range` leaves out its end, so the parameters are 0 to 11.
INSTANTIATE_TEST_SUITE_P(Rollwright, BuiltInLevel, testing::Range(0, levelCount));

/// The first levels are for someone with poor balance, who reacts late and wobbles.
class FirstLevels : public BuiltInLevel {};

// The skill is the only change from the test above. Its tilts are collected because `finish` needs
// somewhere to put them, but they are not kept.
TEST_P(FirstLevels, AreFinishedByASlowPlayer) {
    std::vector<engine::Vec2> tilts;
    std::string why;
    EXPECT_TRUE(finish(GetParam(), drive::slowPlayer, tilts, why)) << why;
}

// Covers levels 0, 1 and 2, which are the files numbered 01 to 03.
INSTANTIATE_TEST_SUITE_P(Rollwright, FirstLevels, testing::Range(0, 3));

} // namespace
} // namespace Marblo
