/*
 * Steers the ball through a maze: each call turns its place and speed into a lean toward the next
 * cell centre. A breadth-first search plans the way anew whenever the ball enters another cell,
 * and the cell and place kept from the call before serve to spot crossed walls and to measure
 * speed.
 */
#include "journeys/maze_solver.h"

#include "engine/scene/scene.h"
#include "games/maze/maze_manager.h"

#include <map>

namespace testing_support {
namespace {

using engine::Vec2;
using games::MazeGrid;

constexpr float framesPerSecond = 60;

} // namespace

Vec2 MazeSolver::steer() {
    const games::MazeManager* maze = games::MazeManager::instance ? &*games::MazeManager::instance : nullptr;
    const engine::Object* ball = engine::findByName("Ball");
    if (!maze || !ball || !ball->parent())
        return {};
    const MazeGrid& grid = maze->grid();
    const Vec2 at = ball->parent()->toLocal(ball->position());
    const MazeGrid::Cell cell = grid.cellAt(at);
    if (last_ && !(cell == *last_) && !grid.opens(*last_, cell))
        ++wallsCrossed;
    if (!last_ || !(cell == *last_))
        plan(grid, cell);
    last_ = cell;
    // Two places one call apart give the speed, which holds for one call a frame at 60 frames a
    // second; the first call takes it as zero.
    const Vec2 speed = seen_ ? (at - *seen_) * framesPerSecond : Vec2{};
    seen_ = at;
    // The last entry stays even once reached, so front() below has a cell to read.
    while (path_.size() > 1 && glm::distance(at, grid.centre(path_.front())) < grid.cell * 0.2f)
        path_.pop_front();
    return (grid.centre(path_.front()) - at) * pull - speed * damping;
}

void MazeSolver::plan(const MazeGrid& grid, MazeGrid::Cell from) {
    const auto key = [](MazeGrid::Cell cell) { return std::pair{cell.column, cell.row}; };
    std::map<std::pair<int, int>, MazeGrid::Cell> cameFrom{{key(from), from}};
    std::deque<MazeGrid::Cell> queue{from};
    while (!queue.empty()) {
        const MazeGrid::Cell cell = queue.front();
        queue.pop_front();
        for (const MazeGrid::Cell next : grid.neighbours(cell))
            if (cameFrom.emplace(key(next), cell).second)
                queue.push_back(next);
    }
    path_.clear();
    if (!cameFrom.contains(key(grid.finish())))
        return path_.push_back(from);
    // The start maps to itself in cameFrom, so the walk back has to stop there by comparison.
    for (MazeGrid::Cell cell = grid.finish(); !(cell == from); cell = cameFrom.at(key(cell)))
        path_.push_front(cell);
    path_.push_front(from);
}

} // namespace testing_support
