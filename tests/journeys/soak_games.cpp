/*
 * Describes each game of the long journey as data: the scripts that lead in, back into play and
 * out, the steering, and the number that shows the player getting on. The small functions at the
 * top build the two kinds of callable that the tables need, makers of players and readers of
 * numbers. The journey calls the makers once a visit and the readers again and again, so a reader
 * looks its object up afresh and copes with there being none. Games that store a result name the
 * setting to read, and the others give a number from play.
 */
#include "journeys/soak_games.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/world/game_world.h"
#include "engine/scene/scene.h"
#include "engine/services/settings.h"
#include "games/eggbump/egg_level.h"
#include "games/motion/game_manager.h"
#include "games/paddle/billy.h"
#include "games/paddle/pong.h"
#include "games/pipe/pipe_player.h"
#include "games/toys/practice_target.h"
#include "journeys/game_steering.h"
#include "journeys/golf_caddie.h"

namespace testing_support {
namespace {

using Memory = SoakGame::Memory;
using Players = SoakGame::Players;
using steering::Steering;

/// A skilled player, for the games to be passed rather than merely survived.
constexpr drive::Skill steady{.delay = 0.1f, .wobble = 0.5f};

// Ends in an open "tile " command, to which each entry adds the name of its tile.
constexpr const char* fromTheCarousel = "tap Games\nwait 1\ntile ";
constexpr const char* fromTheTwoPlayerCarousel =
    "tap Games\nwait 1\ntap TwoPlayers\nuntil scene Player2Games\nwait 0.5\ntile ";

/// A second player who only stands on the board.
Steering standingStill() {
    // Zero on both axes, which is a level board.
    return [] { return engine::Vec2{}; };
}

// Nothing is made yet: the result calls make once the session exists, so each visit gets new
// steering with no state left from the last one. Both arguments are copied in, because the result
// outlives this call.
std::function<Players(drive::Session&)> alone(const std::function<Steering()>& make, drive::Skill skill = steady) {
    return [make, skill](drive::Session& app) {
        Players players;
        players.push_back(std::make_unique<drive::ScriptedPlayer>(app, make(), skill));
        return players;
    };
}

// For steering that is a plain function and keeps no state of its own in a closure.
std::function<Players(drive::Session&)> alone(engine::Vec2 (*steer)()) {
    return alone([steer] { return Steering(steer); });
}

// Reads the setting anew at each call, and gives 0 for one never stored, so that a first result
// counts as a rise.
std::function<double()> storedInt(const std::string& key) {
    return [key] { return engine::settings().getInt(key, 0); };
}

std::function<double()> storedFloat(const std::string& key) {
    return [key] { return engine::settings().getFloat(key, 0); };
}

Steering caddie(const char* ball) {
    // The shared pointer lets the closure be copied, and copies go on with the same caddie rather
    // than each starting its own.
    return [caddie = std::make_shared<GolfCaddie>(ball)] { return caddie->steer(); };
}

/// How often a component of that object counted something, or 0 while there is none.
template <class Counter>
std::function<double()> counted(const char* object, int Counter::*count) {
    // The object is searched for by name at each call, since a pointer kept from an earlier call
    // could outlive its scene.
    return [object, count] {
        const engine::Object* found = engine::findByName(object);
        const Counter* counter = found ? found->get<Counter>() : nullptr;
        return counter ? counter->*count : 0;
    };
}

/// The ball maze's maps played so far on this visit: each new one was reached from the last.
std::function<double()> mapsPlayed() {
    // The name kept starts empty, so the first map makes the count 1, the same map leaves it
    // there, and the next makes it 2. Only the last name is kept, so a return to an earlier map
    // counts again. Without a world the count stays as it was.
    return [seen = std::make_shared<std::pair<std::string, int>>()] {
        const auto& world = Marblo::CommonData::gameWorld;
        if (world && world->worldMap.name != seen->first) {
            seen->first = world->worldMap.name;
            ++seen->second;
        }
        return seen->second;
    };
}

/// The practice targets that have come up on this visit: each new one came once the last was taken.
std::function<double()> targetsShown() {
    return [seen = std::make_shared<std::pair<engine::Handle<games::PracticeTarget>, int>>()] {
        // Only the first target found is watched. While there is none the count rests, so the gap
        // between two targets adds nothing.
        const auto targets = engine::findAll<games::PracticeTarget>();
        if (!targets.empty() && seen->first != engine::Handle<games::PracticeTarget>(*targets.front())) {
            seen->first = *targets.front();
            ++seen->second;
        }
        return seen->second;
    };
}

SoakGame motionGame(const std::string& scene) {
    // For MotionSky the script taps MotionSkyTitle, then MotionHorizontal in the first round,
    // MotionVertical in the second, and so on in turn. The `$1` in the stored key is not a
    // variant: only scripts have their `$` replaced, and the key is read as it stands.
    return {.name = scene,
            .variants = {"MotionHorizontal", "MotionVertical"},
            .enter = fromTheCarousel + scene + "Title\nuntil scene MotionGamesMenu\ntap $\nuntil scene " + scene,
            .play = alone(steering::chaseInTheMotionGames),
            .over = "Game over",
            .tableAtTheEnd = true,
            .memory = Memory::Best,
            .remembered = storedInt(scene + "_highscore_$1")};
}

// Shared by the way in and the way on from the high scores, as both pass through EggMenu.
constexpr const char* chooseACatch = "tap PlayGame\nuntil scene EggDifficulty\ntap $\nuntil scene EggGame";

// Weights divide the time of a round. Those of all the games add up to 39, so 20 minutes in three
// rounds give about 10.3 seconds a weight, and Golf with its 8 gets 83 seconds each round. A game
// added here shortens the turns of all the others.
std::vector<SoakGame> onePlayerGames() {
    // Golf, TiltMaze and GolfForTwo read the same key, `level`. That works for `Reached`, which is
    // judged within one visit, but `Best` and `Kept` are also compared with the value left at the
    // last visit, so a key of theirs must not be written by another game. An entry sets `over`
    // only if its result is stored at the end; the journey looks for that word as a scene, a text
    // or a control.
    return {
        {.name = "Golf",
         .variants = {"GolfEasy", "GolfMedium", "GolfHard"},
         .enter = std::string(fromTheCarousel) + "Golf\nuntil scene GolfLevelSelect\ntap $\nuntil scene Golf",
         // The caddie waits for the moving bumpers of the harder courses to pass, which needs a steady hand.
         .play = alone([] { return caddie("Ball"); }, drive::Skill{}),
         .again = {{"GolfLevelSelect", "tap $\nuntil scene Golf"}},
         .weight = 8,
         .memory = Memory::Reached,
         .remembered = storedInt("level")},
        {.name = "TiltMaze",
         .enter = std::string(fromTheCarousel) + "TiltMaze\nuntil scene MainMazeSelect\ntap PlayGame\nuntil scene Maze",
         .play = alone(steering::solveTheMaze),
         .weight = 5,
         .memory = Memory::Reached,
         .remembered = storedInt("level")},
        {.name = "Catch",
         .variants = {"CatchEasy", "CatchMedium", "CatchHard"},
         .enter = std::string(fromTheCarousel) + "CatchTitle\nuntil scene EggMenu\n" + chooseACatch,
         .play = alone(steering::chaseCoins),
         .again = {{"EggHighScore", std::string("tap Back\nuntil scene EggMenu\n") + chooseACatch}},
         .weight = 2,
         .memory = Memory::Best,
         .remembered = storedInt("EggHighScoresLevel1")},
        {.name = "EggBump",
         .enter = std::string(fromTheCarousel) + "EggBump\nuntil scene IceAdventure",
         .play = alone(steering::rollToEgg),
         .weight = 4,
         .progress = [] { return games::eggbump::eggLevel::level; }},
        {.name = "Tower",
         .enter = std::string(fromTheCarousel) + "Tower\nuntil scene TowerMenu\ntap PlayGame\nuntil scene TowerGame",
         .play = alone(steering::sweepTheTower),
         .again = {{"TowerMenu", "tap PlayGame\nuntil scene TowerGame"}},
         .over = "TowerHighScore",
         .memory = Memory::Best,
         .remembered = storedFloat("TowerHighScorePoints1")},
        {.name = "Pipe",
         .enter = std::string(fromTheCarousel) + "PipeTitle\nuntil scene Pipe",
         .play = alone(steering::dodgeInThePipe),
         .over = "PipeFlyNow",
         .tableAtTheEnd = true,
         .memory = Memory::Best,
         .remembered = storedFloat("PipeScore1")},
        {.name = "LaneRunner",
         .enter = std::string(fromTheCarousel) + "LaneRunner\nuntil scene LaneRunner",
         .play = alone(steering::dodgeInTheLanes),
         .memory = Memory::Best,
         .remembered = storedInt("HIGHSCORE")},
        motionGame("MotionRiver"),
        motionGame("MotionSky"),
        motionGame("MotionSnow"),
        {.name = "Crop",
         .enter = std::string(fromTheCarousel) + "Crop\nuntil scene Crop\nwait 1",
         // The time slider's knob, from four minutes to its shortest end.
         .start = "drag 718 350 440 350\ntap PlayGame",
         .play = alone(steering::reapTheNextCrop),
         .weight = 2,
         .memory = Memory::Kept,
         .remembered = storedInt("Settings_maxPlayTimeSeconds")},
        {.name = "PaddleDuel",
         .enter = std::string(fromTheCarousel) + "PaddleDuel\nuntil scene PaddleDuel",
         .play = alone(steering::followTheDuelBall),
         .weight = 3,
         .progress = counted("GoalBehindPlayer", &games::BillyGoal::score)},
        {.name = "RingPaddle",
         .enter = "tap Settings\ntap Calibration\nuntil scene Admin\ntap PaddleTry\nuntil scene Paddle",
         .play = alone(steering::meetTheRingBall),
         .progress = counted("Ball", &games::PongBall::returns)},
        {.name = "Practice",
         .enter = "tap Training\nwait 0.5\ntap Practice\nuntil scene Practice",
         .play = alone(steering::towardsTheTarget),
         .progress = targetsShown()},
        {.name = "BallMaze",
         .enter = std::string(fromTheCarousel) + "Rollwright\nuntil scene BallMaze\nuntil text Rollwright",
         .start = "tap PlayButton\nwait 1\ntap PlayButton\nwait 1",
         .play = alone(steering::pilotTheBallMaze),
         .leave = "key Escape\nwait 1",
         .weight = 2,
         .progress = mapsPlayed()},
    };
}

std::vector<SoakGame> twoPlayerGames() {
    // Copies both makers into the function it returns, which is called long after this one has
    // ended.
    const auto both = [](const std::function<Steering()>& first, const std::function<Steering()>& second) {
        return [first, second](drive::Session& app) {
            Players players;
            // The last argument tells the players apart by board, 0 for the first and 1 for the
            // second.
            players.push_back(std::make_unique<drive::ScriptedPlayer>(app, first(), steady, 0));
            players.push_back(std::make_unique<drive::ScriptedPlayer>(app, second(), steady, 1));
            return players;
        };
    };
    // standingStill is handed over uncalled, as a maker like the lambdas beside it. In those two
    // games the progress read is that of the steered side, and the second player is there because
    // the mode needs one.
    return {
        {.name = "GolfForTwo",
         .enter = std::string(fromTheTwoPlayerCarousel) +
                  "Golf\nuntil scene GolfLevelSelect\ntap GolfEasy\nuntil scene Golf2Players",
         .play = both([] { return caddie("Ball"); }, [] { return caddie("Ball2"); }),
         .again = {{"GolfLevelSelect", "tap GolfEasy\nuntil scene Golf2Players"}},
         .weight = 3,
         .memory = Memory::Reached,
         .remembered = storedInt("level")},
        {.name = "PipeForTwo",
         .enter = std::string(fromTheTwoPlayerCarousel) + "PipeTitle\nuntil scene Pipe2Players",
         .play = both([] { return Steering(steering::dodgeInThePipe); }, standingStill),
         .progress =
             [] {
                 // Gives 0 until the craft exists. A distance that starts again after a crash does
                 // no harm, since the journey keeps the highest reading.
                 const auto* craft = engine::find<games::pipe::Player>();
                 return craft ? craft->distanceTraveled : 0;
             }},
        {.name = "MotionRiverForTwo",
         .enter = std::string(fromTheTwoPlayerCarousel) +
                  "MotionRiverTitle\nuntil scene MotionGamesMenu\ntap MotionHorizontal\nuntil scene MotionRiver",
         .play = both([] { return Steering(steering::chaseInTheMotionGames); }, standingStill),
         .progress =
             [] {
                 // The game's instance may be empty, so it is tested before its score is read.
                 const auto& game = games::motion::GameManager::Instance;
                 return game ? game->Score : 0;
             }},
    };
}

} // namespace

std::vector<SoakGame> soakGames() {
    std::vector<SoakGame> games = onePlayerGames();
    // Moves the entries out of the temporary list instead of copying their strings and functions.
    // The games for two come last, after all those for one.
    std::ranges::move(twoPlayerGames(), std::back_inserter(games));
    return games;
}

} // namespace testing_support
