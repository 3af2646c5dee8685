#include "drive/maze_autopilot.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <queue>
#include <tuple>

namespace Marblo::autopilot {
namespace {

using Cell = std::pair<int, int>;

struct Grid {
    std::map<Cell, MapElement> tiles;
    std::map<std::string, std::vector<Cell>> teleports; ///< In the order the world makes them.
    Cell start{}, goal{};

    const MapElement* at(Cell cell) const {
        const auto found = tiles.find(cell);
        return found == tiles.end() ? nullptr : &found->second;
    }
};

Grid gridOf(const LevelMap& map) {
    Grid grid;
    for (const MapElement& element : map.elements.Values) {
        const Cell cell{static_cast<int>(std::lround(element.position.x)),
                        static_cast<int>(std::lround(element.position.z))};
        grid.tiles[cell] = element;
        if (element.type == "Start")
            grid.start = cell;
        if (element.type == "Goal")
            grid.goal = cell;
        if (element.type.starts_with("Teleport"))
            grid.teleports[element.type].push_back(cell);
    }
    return grid;
}

Cell forwardOf(int orientation) {
    static const Cell ways[]{{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    return ways[((orientation % 4) + 4) % 4];
}

struct Node {
    Cell cell;
    bool pressed = false;
    auto operator<=>(const Node&) const = default;
};

struct Step {
    Node from;
    Waypoint waypoint;
};

/// Costs of a step in the planner's units: a plain tile is 1, and a mine so dear that any way round is taken.
constexpr int minePrice = 40, sandPrice = 3, jumpPadPrice = 2, leapPrice = 4;

engine::Vec2 centre(Cell cell) {
    return engine::Vec2(cell.first, cell.second);
}

Cell beyond(Cell cell, Cell way) {
    return {cell.first + way.first, cell.second + way.second};
}

/// What rolling onto `tile` heading `way` costs, or nothing when the ball cannot roll on. A jump pad sets `charge`.
std::optional<int> entryPrice(const MapElement& tile, Cell way, bool pressed, bool& charge) {
    const std::string& type = tile.type;
    if (type == "Wall")
        return std::nullopt;
    if (type == "Mine")
        return minePrice;
    if (type == "Sand")
        return sandPrice;
    if (type == "Jump") {
        charge = true;
        return jumpPadPrice;
    }
    // A booster only lets the ball pass the way that it pushes.
    if (type == "Booster" && forwardOf(tile.orientation) != way)
        return std::nullopt;
    if ((type == "SpikesUp" && !pressed) || (type == "SpikesDown" && pressed))
        return std::nullopt;
    return 1;
}

/// The cheapest way from the start to the goal, over cells and whether the switches are pressed.
class Planner {
public:
    explicit Planner(const LevelMap& map) : grid_(gridOf(map)) {}

    std::vector<Waypoint> plan() {
        cost_[first_] = 0;
        open_.push({0, first_});
        while (!open_.empty()) {
            const auto [price, node] = open_.top();
            open_.pop();
            if (price > cost_[node])
                continue;
            if (node.cell == grid_.goal)
                return routeTo(node);
            for (const Cell& way : {Cell{0, 1}, Cell{1, 0}, Cell{0, -1}, Cell{-1, 0}})
                leave(node, way);
        }
        return {};
    }

private:
    using Entry = std::tuple<int, Node>;

    void reach(const Node& from, Node to, int price, const Waypoint& waypoint) {
        const int total = cost_[from] + price;
        if (const auto known = cost_.find(to); known != cost_.end() && known->second <= total)
            return;
        cost_[to] = total;
        cameFrom_[to] = {from, waypoint};
        open_.push({total, to});
    }

    void leave(const Node& node, Cell way) {
        const Cell next = beyond(node.cell, way);
        const MapElement* tile = grid_.at(next);
        if (const MapElement* here = grid_.at(node.cell); !tile && here && here->type == "Jump") {
            // Over the gap to the far side.
            const Cell landing = beyond(next, way);
            if (const MapElement* far = grid_.at(landing); far && far->type != "Wall")
                reach(node, {landing, node.pressed}, leapPrice, {centre(landing), true});
            return;
        }
        bool charge = false;
        const std::optional<int> step = tile ? entryPrice(*tile, way, node.pressed, charge) : std::nullopt;
        if (!step)
            return;
        const bool pressed = tile->type == "Switch" ? !node.pressed : node.pressed;
        if (tile->type.starts_with("Teleport"))
            teleport(node, {next, pressed}, *step);
        else
            reach(node, {next, pressed}, *step, {centre(next), charge});
    }

    void teleport(const Node& node, Node in, int step) {
        const std::vector<Cell>& ring = grid_.teleports.at(grid_.at(in.cell)->type);
        const auto self = std::find(ring.begin(), ring.end(), in.cell);
        const Cell target = ring[static_cast<std::size_t>(self - ring.begin() + 1) % ring.size()];
        reach(node, in, step, {centre(in.cell), false});
        if (target == in.cell)
            return;
        // The next step of the route starts where the ball comes out.
        cost_[in] = cost_[node] + step;
        reach(in, {target, in.pressed}, 1, {centre(target), false, true});
    }

    std::vector<Waypoint> routeTo(Node end) const {
        std::vector<Waypoint> route;
        for (Node at = end; at != first_; at = cameFrom_.at(at).from)
            route.push_back(cameFrom_.at(at).waypoint);
        std::reverse(route.begin(), route.end());
        return route;
    }

    Grid grid_;
    Node first_{grid_.start, false};
    std::map<Node, int> cost_;
    std::map<Node, Step> cameFrom_;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open_;
};

} // namespace

std::vector<Waypoint> planRoute(const LevelMap& map) {
    return Planner(map).plan();
}

engine::Vec2 Pilot::steer(engine::Vec2 position, engine::Vec2 velocity) {
    constexpr float closeEnough = 0.4f, gain = 1.4f, damping = 1.1f, arrivalReach = 0.8f;
    // A teleport moves the ball on: pick the route up where it came out.
    for (std::size_t i = next_; i < route_.size(); ++i)
        if (route_[i].arrival && glm::distance(route_[i].cell, position) < arrivalReach) {
            next_ = i + 1;
            break;
        }
    while (next_ + 1 < route_.size() && !route_[next_].arrival &&
           glm::distance(route_[next_].cell, position) < closeEnough)
        ++next_;
    if (next_ >= route_.size())
        return {};
    // Along a straight stretch aim at its end, so that the ball keeps rolling over cells that give way; but only once
    // the ball is on that line, so that it never cuts a corner.
    std::size_t end = next_;
    if (next_ + 1 < route_.size() && !route_[next_].charge && !route_[next_].arrival) {
        const engine::Vec2 along = route_[next_ + 1].cell - route_[next_].cell;
        const engine::Vec2 offset = position - route_[next_].cell;
        const engine::Vec2 across = offset - along * glm::dot(offset, along);
        if (glm::length(along) == 1 && glm::length(across) < 0.25f)
            while (end + 1 < route_.size() && !route_[end + 1].charge && !route_[end + 1].arrival &&
                   route_[end + 1].cell - route_[end].cell == along)
                ++end;
    }
    const Waypoint& target = route_[end];
    if (target.arrival)
        return {};
    if (target.charge) {
        const engine::Vec2 towards = target.cell - position;
        return glm::length(towards) > 0 ? glm::normalize(towards) : engine::Vec2();
    }
    engine::Vec2 wish = gain * (target.cell - position) - damping * velocity;
    if (glm::length(wish) > 1)
        wish = glm::normalize(wish);
    return wish;
}

} // namespace Marblo::autopilot
