#include "drive/scripted_player.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/services/settings.h"
#include "journeys/golf_caddie.h"
#include "journeys/maze_solver.h"
#include "support/journey_test.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

using engine::Vec2;

/// Simulated minutes of play, in whole rounds of every game; VIMO_SOAK_MINUTES asks for a longer run than two rounds.
double minutesAsked() {
    const char* asked = std::getenv("VIMO_SOAK_MINUTES");
    return asked ? std::max(1.0, std::atof(asked)) : 0;
}

/// The memory that the process holds now, in megabytes.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// A board leaned gently from side to side and back and forth: enough to move in every game, though not to win.
Vec2 sway() {
    const double t = engine::time().now();
    return {static_cast<float>(0.6 * std::sin(t * 1.3)), static_cast<float>(0.3 * std::sin(t * 0.7))};
}

/// Runs under the lowest coin, or the magnet, whichever is nearer the ground.
Vec2 chaseCoins() {
    constexpr float gain = 0.08f;
    const engine::Object* player = engine::findByTag("Player");
    if (!player)
        return {};
    const engine::Object* lowest = nullptr;
    for (const char* tag : {"PickUp", "Hat"})
        for (const engine::Object* thing : engine::findAllByTag(tag))
            if (thing->position().y > player->position().y && (!lowest || thing->position().y < lowest->position().y))
                lowest = thing;
    return {lowest ? gain * (lowest->position().x - player->position().x) : 0, 0};
}

/// The buttons that lead a screen back, as the games name them.
constexpr std::array waysBack{"Back", "ExitButton", "CancelButton"};

/// One game as a visit plays it: the tile that opens it, the taps from there into play, and how the board leans.
struct Game {
    std::string tile;
    std::string intoPlay; ///< Driver commands from the tile's scene; the last waits for the playing scene.
    std::function<Vec2()> steering;
    std::string levelKey = {}; ///< The stored level that the game carries on from, if it has one.
};

/// Every game on the carousel, one after another, each played for a while, left by the back key and opened again, for
/// as long as asked. What such a long afternoon must not do: throw from a component, leave a screen paused, lose a
/// stored level on the way out, or hold more and more memory.
class SoakJourney : public testing_support::JourneyTest {
protected:
    std::vector<Game> games() {
        return {
            {"Golf", "until scene GolfLevelSelect\ntap GolfEasy\nuntil scene Golf", [this] { return caddie.steer(); },
             "level"},
            {"TiltMaze", "until scene MainMazeSelect\ntap PlayGame\nuntil scene Maze",
             [this] { return solver.steer(); }, "level"},
            {"CatchTitle",
             "until scene EggMenu\ntap PlayGame\nuntil scene EggDifficulty\ntap CatchEasy\nuntil scene EggGame",
             chaseCoins},
            {"Crop", "until scene Crop", sway},
            {"Rollwright", "until scene BallMaze\nwait 1\ntap PlayButton\nwait 1\ntap PlayButton", sway},
            {"Tower", "until scene TowerMenu\ntap PlayGame\nuntil scene TowerGame", sway},
            {"EggBump", "until scene IceAdventure", sway},
            {"MotionRiverTitle", "until scene MotionGamesMenu\ntap MotionHorizontal\nuntil scene MotionRiver", sway},
            {"MotionSkyTitle", "until scene MotionGamesMenu\ntap MotionHorizontal\nuntil scene MotionSky", sway},
            {"MotionSnowTitle", "until scene MotionGamesMenu\ntap MotionVertical\nuntil scene MotionSnow", sway},
            {"LaneRunner", "until scene LaneRunner", sway},
            {"PipeTitle", "until scene Pipe", sway},
            {"PaddleDuel", "until scene PaddleDuel", sway},
        };
    }

    /// From the main menu into play, a while of it, and back to the main menu.
    void visit(const Game& game, double seconds) {
        SCOPED_TRACE(game.tile);
        play("tap Games\nwait 1");
        drive::tapGameTile(app, game.tile);
        play(game.intoPlay + "\nwait 1");
        if (shown("TutorialOk"))
            play("tap TutorialOk\nwait 0.5");
        const int started = storedLevel(game);
        {
            const drive::ScriptedPlayer player(app, game.steering);
            app.wait(seconds);
        }
        app.timeFrames(1); // Drawn in mid-play, so that what the screens keep for drawing is counted too.
        const int reached = storedLevel(game);
        if (!game.levelKey.empty()) {
            EXPECT_GT(reached, started) << "the stored level did not grow in a minute of play";
        }
        // The main menu lies one or more screens back: by a button that leads back where there is one, else the
        // back key.
        constexpr int mostBacks = 6;
        for (int back = 0; back < mostBacks && scene() != "MainMenu"; ++back) {
            const auto way = std::ranges::find_if(waysBack, [this](const char* button) { return shown(button); });
            play(way == std::end(waysBack) ? "key Escape\nwait 1.5" : "tap " + std::string(*way) + "\nwait 1.5");
        }
        ASSERT_EQ(scene(), "MainMenu") << "there is no way back out of the game";
        EXPECT_EQ(engine::time().scale(), 1) << "the main menu is left paused";
        EXPECT_EQ(storedLevel(game), reached) << "leaving lost the stored level";
    }

    bool shown(const std::string& control) const {
        const auto controls = app.controls();
        return std::ranges::any_of(controls, [&](const drive::ShownControl& one) { return one.name == control; });
    }

    int storedLevel(const Game& game) const {
        return game.levelKey.empty() ? 0 : engine::settings().getInt(game.levelKey, 0);
    }

    testing_support::GolfCaddie caddie;
    testing_support::MazeSolver solver;
};

TEST_F(SoakJourney, EveryGameInTurnForHoursKeepsItsLevelsItsPaceAndItsMemory) {
    startWithBoard();
    const double minutes = minutesAsked();
    constexpr int fewestRounds = 2;
    constexpr double secondsAVisit = 60;
    std::vector<double> resident;
    int round = 0;
    for (const double start = engine::time().now(); round < fewestRounds || engine::time().now() - start < minutes * 60;
         ++round) {
        for (const Game& game : games()) {
            visit(game, secondsAVisit);
            if (HasFatalFailure())
                return;
        }
        resident.push_back(residentMegabytes());
        std::cout << "round " << round + 1 << " at " << (engine::time().now() - start) / 60
                  << " minutes: " << resident.back() << " MB resident\n";
        if (HasFatalFailure())
            return;
    }
    // The first round fills the caches, and the second may still add a little; then what the process holds levels off.
    constexpr double allowedGrowth = 1.1;
    const double settled = resident[resident.size() > fewestRounds ? 1 : 0];
    EXPECT_LT(resident.back(), settled * allowedGrowth) << "the memory keeps growing";
}

} // namespace
