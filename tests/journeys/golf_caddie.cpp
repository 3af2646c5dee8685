#include "journeys/golf_caddie.h"

#include "engine/physics/body_2d.h"
#include "engine/scene/scene.h"
#include "engine/services/time.h"
#include "games/golf/finish.h"
#include "games/golf/obstacles.h"
#include "journeys/golf_outlines.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <queue>

namespace testing_support {
namespace {

using engine::Vec2;

constexpr float cellSize = 0.125f;
constexpr Vec2 fieldLow{-8.5f, -4.625f};
constexpr int columns = 136, rows = 74;
constexpr int framesBetweenPlans = 12;
constexpr float soon = 0.25f;   ///< Seconds in which a moving circle's places are kept clear of.
constexpr float riskCost = 200; ///< What a cell that a moving circle always covers costs, beyond its length.
constexpr float lookAhead = 0.8f;
constexpr float cruise = 1.8f; ///< Units a second.
constexpr float runUp = 1.6f;  ///< Units before a moving circle's way where the ball waits for its moment.
constexpr float readyDistance = 0.35f;
constexpr float zoneWidth = 2.4f; ///< How far past the first danger the way must be clear.
constexpr float dashSpeed = 2.0f; ///< What the ball makes on the way, starting and turning included.
constexpr float steering = 1.6f;  ///< Tilt for each unit a second of speed to gain.
constexpr float braking = 0.8f;   ///< Speed wanted for each unit still to go.

/// The point of the hole's track that lies nearest, so that a wandering hole is waited for.
Vec2 holeGoal(const games::golf::Finish& hole, Vec2 from) {
    const Vec2 at = hole.object().position();
    if (!hole.isRun)
        return at;
    return {hole.isRunX ? std::clamp(from.x, hole.lowerLeft.x, hole.upperRight.x) : at.x,
            hole.isRunY ? std::clamp(from.y, hole.lowerLeft.y, hole.upperRight.y) : at.y};
}

} // namespace

Vec2 GolfCaddie::steer() {
    engine::Object* ball = engine::findByName(ball_);
    if (!ball)
        return {};
    const Vec2 at = ball->position();
    if (--framesToPlan_ <= 0 && dashFrames_ == 0) {
        plan(at, goal(at));
        framesToPlan_ = framesBetweenPlans;
    }
    // Through a moving circle's way it keeps to the way that it found clear.
    const float ahead = dashFrames_ > 0 ? lookAhead / 2 : lookAhead;
    while (path_.size() > 1 && glm::distance(path_.front(), at) < ahead)
        path_.erase(path_.begin());
    const Vec2 velocity = ball->require<engine::Body2D>().velocity;
    if (path_.empty())
        return -velocity * steering;
    const Vec2 target = path_.front(), toGo = target - at;
    const float distance = glm::length(toGo);
    float speed = std::min(cruise, braking * distance + 0.2f);
    if (dashFrames_ > 0) {
        --dashFrames_; // Once it has gone for the gap, turning back would only meet the circle.
        speed = dashSpeed;
    } else if (const std::optional<Crossing> crossing = firstDanger(at)) {
        const Vec2 danger = crossing->point;
        const float onward = distance > 0 ? std::max(0.0f, glm::dot(velocity, toGo / distance)) : 0;
        const float toDanger = glm::distance(danger, at);
        const bool ready = !waitAt_ || glm::distance(*waitAt_, at) < readyDistance;
        if (!ready || !clearAhead(at, onward, toDanger + zoneWidth)) {
            // Waits on the line of the way through, with room to pick up speed before a moving circle's way.
            if (!waitAt_)
                waitAt_ = danger - (crossing->heading == Vec2{} ? glm::normalize(danger - at) : crossing->heading) *
                                       std::max(runUp, std::min(toDanger, 2 * runUp));
            return ((*waitAt_ - at) * 2.0f * braking - velocity) * steering;
        }
        speed = dashSpeed;
        dashFrames_ = static_cast<int>((toDanger + zoneWidth) / dashSpeed * engine::Time::framesPerSecond);
    }
    waitAt_.reset();
    const Vec2 wanted = distance > 0 ? toGo / distance * speed : Vec2{};
    return (wanted - velocity) * steering;
}

bool GolfCaddie::clearAhead(Vec2 from, float speed, float howFar) const {
    constexpr float ballRadius = 0.25f, spare = 0.05f, slack = 0.08f;
    constexpr float pickUp = 1.7f, topSpeed = 1.95f, tick = 0.05f; // Units a second each second; a second.
    const float since = static_cast<float>(framesBetweenPlans - framesToPlan_) / engine::Time::framesPerSecond;
    const auto safe = [&](Vec2 point, float at) {
        return std::ranges::none_of(dangers_, [&](const Danger& danger) {
            return std::abs(danger.when - since - at) < slack &&
                   glm::distance(point, danger.centre) < danger.radius + ballRadius + spare;
        });
    };
    // Along the way at full tilt, as the ball would pick up speed.
    float time = 0, covered = 0, next = 0;
    Vec2 last = from;
    for (const Vec2& point : path_) {
        const float length = glm::distance(last, point);
        while (next < covered + length && next < howFar) {
            if (!safe(last + (point - last) * ((next - covered) / length), time))
                return false;
            speed = std::min(topSpeed, speed + pickUp * tick);
            time += tick;
            next += speed * tick;
        }
        covered += length;
        last = point;
        if (covered > howFar)
            break;
    }
    return true;
}

std::optional<GolfCaddie::Crossing> GolfCaddie::firstDanger(Vec2 from) const {
    constexpr float ballRadius = 0.25f, howFar = 3;
    float covered = 0;
    Vec2 last = from;
    for (const Vec2& point : path_) {
        for (float share = 0.1f; share <= 1; share += 0.1f) {
            const Vec2 step = last + (point - last) * share;
            for (const Danger& danger : dangers_)
                if (glm::distance(step, danger.centre) < danger.radius + ballRadius)
                    return Crossing{step, point != last ? glm::normalize(point - last) : Vec2{}};
        }
        covered += glm::distance(last, point);
        last = point;
        if (covered > howFar)
            break;
    }
    return {};
}

Vec2 GolfCaddie::goal(Vec2 from) const {
    std::optional<Vec2> nearest;
    for (auto* rhombus : engine::findAll<games::golf::Rhombus>())
        if (!rhombus->IsTach) {
            const Vec2 at = rhombus->object().position();
            if (!nearest || glm::distance(at, from) < glm::distance(*nearest, from))
                nearest = at;
        }
    if (nearest)
        return *nearest;
    const auto* hole = engine::find<games::golf::Finish>();
    return hole ? holeGoal(*hole, from) : from;
}

void GolfCaddie::plan(Vec2 from, Vec2 goal) {
    const std::vector<Outline> outlines = obstacleOutlines();
    dangers_.clear();
    for (const Outline& outline : outlines)
        if (outline.when)
            dangers_.push_back({outline.centre, outline.radius, *outline.when});
    blocked_.assign(columns * rows, false);
    std::vector<float> risk(columns * rows, 0);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Vec2 centre = centreOf({column, row});
            const auto cell = static_cast<std::size_t>(row * columns + column);
            for (const Outline& outline : outlines) {
                if (outline.distanceTo(centre) >= outline.reach)
                    continue;
                // A moving circle closes a cell only for a moment; the more often, the longer the way round.
                if (!outline.when || *outline.when <= soon)
                    blocked_[cell] = true;
                else
                    risk[cell] += 1.0f / static_cast<float>(outline.samples);
            }
        }

    const Cell start = nearestFree(cellAt(from)), end = nearestFree(cellAt(goal));
    const std::vector<int> cameFrom = cheapestWays(start, end, risk);
    path_.clear();
    if (cameFrom[static_cast<std::size_t>(indexOf(end))] < 0)
        return; // No way yet: wait where it is, and look again.
    path_.push_back(goal);
    for (int at = indexOf(end); at != indexOf(start); at = cameFrom[static_cast<std::size_t>(at)])
        path_.push_back(centreOf({at % columns, at / columns}));
    std::ranges::reverse(path_);
}

std::vector<int> GolfCaddie::cheapestWays(Cell start, Cell end, const std::vector<float>& risk) const {
    // Dijkstra over the eight neighbours, each step dearer the more often a moving circle crosses it.
    std::vector<float> cost(columns * rows, std::numeric_limits<float>::max());
    std::vector<int> cameFrom(columns * rows, -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<std::size_t>(indexOf(start))] = 0;
    cameFrom[static_cast<std::size_t>(indexOf(start))] = indexOf(start);
    open.push({0, indexOf(start)});
    while (!open.empty()) {
        const auto [spent, at] = open.top();
        open.pop();
        if (at == indexOf(end))
            break;
        if (spent > cost[static_cast<std::size_t>(at)])
            continue;
        const Cell cell{at % columns, at / columns};
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const Cell next{cell.column + dx, cell.row + dy};
                if ((dx == 0 && dy == 0) || blocked(next))
                    continue;
                // No cutting of corners between two closed cells.
                if (dx != 0 && dy != 0 &&
                    (blocked({cell.column + dx, cell.row}) || blocked({cell.column, cell.row + dy})))
                    continue;
                const auto to = static_cast<std::size_t>(indexOf(next));
                const float step = (dx != 0 && dy != 0 ? 1.414f : 1.0f) * (1 + riskCost * risk[to]);
                if (spent + step < cost[to]) {
                    cost[to] = spent + step;
                    cameFrom[to] = at;
                    open.push({cost[to], indexOf(next)});
                }
            }
    }
    return cameFrom;
}

bool GolfCaddie::blocked(Cell cell) const {
    if (cell.column < 0 || cell.row < 0 || cell.column >= columns || cell.row >= rows)
        return true;
    return blocked_[static_cast<std::size_t>(indexOf(cell))];
}

int GolfCaddie::indexOf(Cell cell) {
    return cell.row * columns + cell.column;
}

Vec2 GolfCaddie::centreOf(Cell cell) const {
    return fieldLow + Vec2(static_cast<float>(cell.column) + 0.5f, static_cast<float>(cell.row) + 0.5f) * cellSize;
}

GolfCaddie::Cell GolfCaddie::cellAt(Vec2 point) const {
    const Vec2 shares = (point - fieldLow) / cellSize;
    return {std::clamp(static_cast<int>(shares.x), 0, columns - 1),
            std::clamp(static_cast<int>(shares.y), 0, rows - 1)};
}

GolfCaddie::Cell GolfCaddie::nearestFree(Cell cell) const {
    for (int ring = 0; ring < columns; ++ring)
        for (int dy = -ring; dy <= ring; ++dy)
            for (int dx = -ring; dx <= ring; ++dx)
                if (std::max(std::abs(dx), std::abs(dy)) == ring && !blocked({cell.column + dx, cell.row + dy}))
                    return {cell.column + dx, cell.row + dy};
    return cell;
}

} // namespace testing_support
