#pragma once

#include "games/maze/maze_grid.h"

#include <deque>
#include <optional>

namespace testing_support {

/// Rolls the ball from cell centre to cell centre along the shortest way to the finish, and notes every cell that it
/// entered from one that is not open to it.
class MazeSolver {
public:
    /// Tilt for an error of one point, and against a speed of one point a second.
    float pull = 1.0f / 40, damping = 1.0f / 110;
    int wallsCrossed = 0;

    /// The tilt ratio to lean by now; level when there is no maze.
    engine::Vec2 steer();

private:
    void plan(const games::MazeGrid& grid, games::MazeGrid::Cell from);

    std::optional<games::MazeGrid::Cell> last_;
    std::optional<engine::Vec2> seen_;
    std::deque<games::MazeGrid::Cell> path_;
};

} // namespace testing_support
