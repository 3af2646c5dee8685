#include "drive/maze_autopilot.h"

#include <algorithm>
#include <cmath>
#include <map>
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
    bool pressed;
    auto operator<=>(const Node&) const = default;
};

struct Step {
    Node from;
    Waypoint waypoint;
};

} // namespace

std::vector<Waypoint> planRoute(const LevelMap& map) {
    const Grid grid = gridOf(map);
    std::map<Node, int> cost;
    std::map<Node, Step> cameFrom;
    using Entry = std::tuple<int, Node>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const Node first{grid.start, false};
    cost[first] = 0;
    open.push({0, first});
    const auto reach = [&](const Node& from, Node to, int price, Waypoint waypoint) {
        const int total = cost[from] + price;
        if (const auto known = cost.find(to); known != cost.end() && known->second <= total)
            return;
        cost[to] = total;
        cameFrom[to] = {from, waypoint};
        open.push({total, to});
    };
    std::optional<Node> end;
    while (!open.empty()) {
        const auto [price, node] = open.top();
        open.pop();
        if (price > cost[node])
            continue;
        if (node.cell == grid.goal) {
            end = node;
            break;
        }
        const MapElement* here = grid.at(node.cell);
        for (const Cell& way : {Cell{0, 1}, Cell{1, 0}, Cell{0, -1}, Cell{-1, 0}}) {
            Cell next{node.cell.first + way.first, node.cell.second + way.second};
            const MapElement* tile = grid.at(next);
            const auto centre = [](Cell cell) { return engine::Vec2(cell.first, cell.second); };
            if (!tile && here && here->type == "Jump") {
                // Over the gap to the far side.
                const Cell landing{next.first + way.first, next.second + way.second};
                if (const MapElement* far = grid.at(landing); far && far->type != "Wall")
                    reach(node, {landing, node.pressed}, 4, {centre(landing), true});
                continue;
            }
            if (!tile || tile->type == "Wall")
                continue;
            int step = 1;
            bool charge = false;
            const std::string& type = tile->type;
            if (type == "Mine")
                step = 40;
            else if (type == "Sand")
                step = 3;
            else if (type == "Jump") {
                step = 2;
                charge = true;
            } else if (type == "Booster") {
                const Cell push = forwardOf(tile->orientation);
                if (push.first == -way.first && push.second == -way.second)
                    continue;
                if (push != way)
                    continue;
            } else if ((type == "SpikesUp" && !node.pressed) || (type == "SpikesDown" && node.pressed))
                continue;
            bool pressed = node.pressed;
            if (type == "Switch")
                pressed = !pressed;
            if (type.starts_with("Teleport")) {
                const std::vector<Cell>& ring = grid.teleports.at(type);
                const auto self = std::find(ring.begin(), ring.end(), next);
                const Cell target = ring[static_cast<std::size_t>(self - ring.begin() + 1) % ring.size()];
                reach(node, {next, pressed}, step, {centre(next), false});
                if (target != next) {
                    // The next step of the route starts where the ball comes out.
                    const Node in{next, pressed};
                    cost[in] = cost[node] + step;
                    reach(in, {target, pressed}, 1, {centre(target), false, true});
                }
                continue;
            }
            reach(node, {next, pressed}, step, {centre(next), charge});
        }
    }
    if (!end)
        return {};
    std::vector<Waypoint> route;
    for (Node at = *end; at != first; at = cameFrom.at(at).from)
        route.push_back(cameFrom.at(at).waypoint);
    std::reverse(route.begin(), route.end());
    return route;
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
