/*
 * Works out, from the live scene, how far to tilt in each game. The steerings look their objects
 * up again on each call, by tag, name, component or the game's own globals, and turn a distance or
 * a direction into a tilt. Most keep nothing between calls; the tower's keeps its direction and
 * the two maze steerings keep a plan, so these come as callables that own their state. Where the
 * objects they follow are not there, they mostly answer level.
 */
#include "journeys/game_steering.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/game_world.h"
#include "drive/maze_autopilot.h"
#include "engine/graphics/mesh_view.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/body_3d.h"
#include "engine/scene/scene.h"
#include "games/crop/proc_gen.h"
#include "games/crop/states.h"
#include "games/eggbump/egg_controls.h"
#include "games/eggbump/egg_level.h"
#include "games/maze/maze_manager.h"
#include "games/motion/game_manager.h"
#include "games/motion/motion_player_controller.h"
#include "games/pipe/pipe_player.h"
#include "games/runner/obstacles_manager.h"
#include "games/runner/tetro_player_controller.h"
#include "games/toys/practice_target.h"
#include "journeys/maze_solver.h"
#include "scenes/tower/tower_world.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace testing_support::steering {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

float clampedRatio(float ratio) {
    return std::clamp(ratio, -1.0f, 1.0f);
}

/// Round the pipe from its floor, in degrees, growing as the craft turns with a lean to the right.
float aroundTube(Vec3 radial) {
    // Straight down gives 0, towards negative z gives 90, and at the top the angle jumps between
    // 180 and -180, so differences must be wrapped.
    return std::atan2(-radial.z, -radial.y) * 180 / std::numbers::pi_v<float>;
}

} // namespace

Vec2 chaseCoins() {
    constexpr float gain = 0.08f;
    const Object* player = engine::findByTag("Player");
    if (!player)
        return {};
    const Object* lowest = nullptr;
    // Things level with the player or below it no longer count; of the rest the lowest is the one
    // that arrives first.
    for (const char* tag : {"PickUp", "Hat"})
        for (const Object* thing : engine::findAllByTag(tag))
            if (thing->position().y > player->position().y && (!lowest || thing->position().y < lowest->position().y))
                lowest = thing;
    return {lowest ? gain * (lowest->position().x - player->position().x) : 0, 0};
}

Vec2 rollToEgg() {
    constexpr float gain = 0.12f, damping = 0.22f;
    const auto* egg = engine::find<games::eggbump::eggCollider>();
    const auto& level = games::eggbump::eggLevel::instance;
    if (!egg || !egg->egg || !level || !level->ball)
        return {};
    const Object& ball = *level->ball;
    const float speed = ball.require<engine::Body2D>().velocity.x;
    // The speed term brakes before the ball arrives: with the egg 2 units to the right and the
    // ball at speed 1 that way, 0.24 - 0.22 leaves a tilt of only 0.02.
    return {clampedRatio(gain * (egg->egg->position().x - ball.position().x) - damping * speed), 0};
}

Steering sweepTheTower() {
    // The direction lives in the closure, so each steering made here sweeps on its own, and a copy
    // carries on from the direction it was copied with.
    return [direction = 1.0f]() mutable {
        using scenes::tower::ballRadius, scenes::tower::wallInside;
        const Object* ball = engine::findByTag("Player");
        if (!ball)
            return Vec2{};
        const float x = ball->position().x;
        // Turns one ball's width short of the wall. Between the two limits neither branch runs, so
        // the last direction holds right across.
        if (x > wallInside - 2 * ballRadius)
            direction = -1;
        else if (x < -wallInside + 2 * ballRadius)
            direction = 1;
        return Vec2{direction, 0};
    };
}

Vec2 dodgeInThePipe() {
    constexpr float lookAhead = 5, enough = 180;
    const Object* body = engine::findByName("PlayerBody");
    // A craft that stands still is left level, as the arrival times below divide by its velocity.
    const auto* player = engine::find<games::pipe::Player>();
    if (!body || !player || player->velocity <= 0)
        return {};
    const float craft = aroundTube(body->position());
    float best = -1, chosen = 0;
    for (const float lean : {0.0f, 1.0f, -1.0f}) {
        float clearance = enough;
        for (const Object* look : engine::findAllByTag("obstacle")) {
            const Vec3 at = look->position();
            if (at.x < -0.4f || at.x > lookAhead || !look->parent())
                continue;
            // The craft is taken to be at x = 0, so at.x / velocity is the time until the obstacle
            // arrives. At x = 4, velocity 2 and 90 degrees a second, a full lean turns the craft
            // by 180 degrees before then.
            const float reached = craft + lean * player->rotationVelocity * at.x / player->velocity;
            // Wraps the difference into -180 to 180: angles of 170 and -170 are 20 degrees apart,
            // not 340.
            const float apart = std::remainder(aroundTube(at - look->parent()->position()) - reached, 360.0f);
            clearance = std::min(clearance, std::abs(apart));
        }
        // Level is tried first and a later lean must beat the best by more than 5 degrees, which
        // stops needless swaying: against 40 for level, 44 is not enough but 46 is.
        if (clearance > best + 5) {
            best = clearance;
            chosen = lean;
        }
    }
    return {chosen, 0};
}

Vec2 dodgeInTheLanes() {
    using games::runner::ObstacleController, games::runner::TetroPlayerController;
    constexpr float lookAhead = 14, behind = -1.2f, laneHalf = 1, outermost = 5, laneWidth = 2;
    const auto* player = engine::find<TetroPlayerController>();
    if (!player)
        return {};
    const float reach = static_cast<float>(player->reach());
    // The distance to the first obstacle in the lane, or a huge number for an empty one. An
    // obstacle slightly behind still counts, since the player could run into its side.
    const auto nearest = [](float lane) {
        float closest = 1e9f;
        for (const ObstacleController* obstacle : engine::findAll<ObstacleController>()) {
            const Vec3 at = obstacle->object().position();
            if (std::abs(at.z - lane) < laneHalf && at.x > behind)
                closest = std::min(closest, at.x);
        }
        return closest;
    };
    const float here = player->object().position().z;
    // Lanes lie at odd z from -5 to 5, so this snaps to the nearest: 1.7 gives 1 and 2.3 gives 3.
    const float own = std::round((here - 1) / laneWidth) * laneWidth + 1;
    float best = own, bestRoom = -1;
    for (float lane = -outermost; lane <= outermost; lane += laneWidth) {
        if (std::abs(lane) > reach)
            continue;
        // Each unit of sideways travel costs 0.4 of room: an obstacle 10 away in a lane 2 units
        // off counts as 9.2, which still beats 9 in the player's own lane.
        const float room = nearest(lane) - 0.4f * std::abs(lane - here);
        if (room > bestRoom) {
            best = lane;
            bestRoom = room;
        }
    }
    // With its own lane clear beyond the look-ahead the player stays, however much more room
    // another lane has.
    if (std::abs(best - here) > 0.1f && nearest(own) > lookAhead)
        best = own;
    // The tilt stands for a place across the track, not a push: lane 3 with a reach of 5 asks for
    // -0.6, negative because z runs against the lean. A reach of 0 would divide by zero.
    return {reach > 0 ? -best / reach : 0, 0};
}

Vec2 chaseInTheMotionGames() {
    constexpr float laneHalfWidth = 30, lookAhead = 160, tooClose = 10, sidestep = 16;
    const auto& game = games::motion::GameManager::Instance;
    if (!game || !game->_playerController)
        return {};
    const float z = game->_playerController->object().position().z;
    const auto nearest = [z](const char* tag) {
        const Object* best = nullptr;
        for (const Object* thing : engine::findAllByTag(tag)) {
            const float ahead = thing->position().z - z;
            if (ahead > 2 && ahead < lookAhead && (!best || thing->position().z < best->position().z))
                best = thing;
        }
        return best;
    };
    // Starts from the piece's own x, so that a hazard straight ahead is dodged even when there is
    // nothing to collect.
    float target = game->_playerController->object().position().x;
    if (const Object* goal = nearest("Collectable"))
        target = goal->position().x;
    // Passes the hazard on the side towards the middle: one at x = 20 moves the target to 4, one
    // at -5 moves it to 11.
    if (const Object* danger = nearest("Hazard"); danger && std::abs(danger->position().x - target) < tooClose)
        target = danger->position().x + (danger->position().x > 0 ? -sidestep : sidestep);
    return {clampedRatio(target / laneHalfWidth), 0};
}

Vec2 reapTheNextCrop() {
    constexpr float reapingLean = 0.21f; // Puts a sickle out without scraping the ground.
    using games::crop::ProcGen;
    const Object* next = nullptr;
    for (const char* tag : {games::crop::tags::wheat, games::crop::tags::corn})
        for (Object* crop : engine::findAllByTag(tag)) {
            const auto* stalks = crop->getInChildren<engine::MeshView>();
            const float z = crop->position().z;
            // A crop counts until it is more than 1 unit behind the player, and only while its
            // mesh is shown; the smallest z is the next in line.
            if (stalks && stalks->enabled() && z > ProcGen::playerRealPos - 1 && (!next || z < next->position().z))
                next = crop;
        }
    return {next ? (next->position().x > 0 ? reapingLean : -reapingLean) : 0, 0};
}

Vec2 followTheDuelBall() {
    const Object* ball = engine::findByName("Ball");
    const Object* paddle = engine::findByName("PlayerPaddle");
    // One unit between ball and paddle already asks for full tilt.
    return ball && paddle ? Vec2{clampedRatio(ball->position().x - paddle->position().x), 0} : Vec2{};
}

Vec2 meetTheRingBall() {
    const Object* ball = engine::findByName("Ball");
    const auto* body = ball ? ball->get<engine::Body2D>() : nullptr;
    // Only the direction matters, so the tilt has length 1. A nearly still ball is left out,
    // because normalizing a zero vector gives no usable numbers.
    return body && glm::length(body->velocity) > 0.1f ? glm::normalize(body->velocity) : Vec2{};
}

Vec2 towardsTheTarget() {
    constexpr float cursorReach = 150;
    const auto targets = engine::findAll<games::PracticeTarget>();
    if (targets.empty())
        return {};
    const Vec3 at = targets.front()->object().localPosition();
    // Maps the target's place within its parent to a tilt on both axes: (75, -30) becomes (0.5,
    // -0.2).
    return Vec2{at.x, at.y} / cursorReach;
}

Steering solveTheMaze() {
    struct Plan {
        int level = -1;
        testing_support::MazeSolver solver;
    };
    // The plan is shared, so copies of this callable go on with the same solver instead of each
    // starting their own.
    return [plan = std::make_shared<Plan>()] {
        const auto& maze = games::MazeManager::instance;
        // A change of level swaps in a new solver, so nothing worked out for the last maze carries
        // over. The initial -1 makes the first level numbered 0 or more count as a change.
        if (maze && maze->currentLevel != plan->level)
            *plan = {maze->currentLevel, {}};
        return plan->solver.steer();
    };
}

Steering pilotTheBallMaze() {
    struct Plan {
        engine::Handle<Object> ball;
        std::string map;
        std::optional<Marblo::autopilot::Pilot> pilot;
    };
    return [plan = std::make_shared<Plan>()] {
        using Marblo::CommonData;
        if (!CommonData::mainGame || !CommonData::gameWorld || !CommonData::mainGame->player)
            return Vec2{};
        const engine::Handle<Object>& ball = CommonData::mainGame->player;
        const std::string& map = CommonData::gameWorld->worldMap.name;
        // The route is planned only when one of these changes, not every frame. The ball is
        // compared as well as the map's name, so a new ball on the same map starts its route
        // afresh.
        if (plan->ball != ball || plan->map != map || !plan->pilot)
            *plan = {ball, map,
                     Marblo::autopilot::Pilot(Marblo::autopilot::planRoute(CommonData::gameWorld->worldMap))};
        const auto* body = ball->get<engine::Body3D>();
        if (!body)
            return Vec2{};
        const Vec3 at = ball->position();
        // The pilot works on the ground plane, so x and z go in as its two axes and height is
        // dropped.
        return plan->pilot->steer({at.x, at.z}, {body->velocity.x, body->velocity.z});
    };
}

} // namespace testing_support::steering
