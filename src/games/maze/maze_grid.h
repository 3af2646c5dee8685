#pragma once

#include "engine/math/rect.h"

#include <string>
#include <vector>

namespace games {

/// One authored maze. Its rows are text: '#' is wall, ' ' open and 'F' the finish. Cells lie at odd rows and
/// columns, walls and posts between them; the start is the top-left cell. Positions are in the maze's own units, from
/// its top-left corner, x to the right and y up, so that everything in it has a negative y.
struct MazeGrid {
    struct Cell {
        int column = 0, row = 0;
        bool operator==(const Cell&) const = default;
    };

    float cell = 64; ///< The distance between walls.
    std::vector<std::string> rows;

    int columns() const { return static_cast<int>(rows.front().size() / 2); }
    int cellRows() const { return static_cast<int>(rows.size() / 2); }
    bool contains(Cell at) const {
        return at.column >= 0 && at.row >= 0 && at.column < columns() && at.row < cellRows();
    }
    /// Whether the ball can roll straight from one cell into its neighbour.
    bool opens(Cell from, Cell to) const;
    std::vector<Cell> neighbours(Cell from) const;
    Cell finish() const;
    engine::Vec2 centre(Cell at) const;
    /// The cell that holds a point; may lie outside the maze.
    Cell cellAt(engine::Vec2 point) const;

    /// The walls as long straight pieces, each a line from one post to another of no width.
    std::vector<engine::Rect> walls() const;
    /// Every post that a wall meets or ends at.
    std::vector<engine::Vec2> posts() const;
};

/// The levels in play order, from "games/maze/levels.json". Throws `engine::JsonError`, naming the field at fault.
std::vector<MazeGrid> loadMazeLevels(std::string_view resource = "games/maze/levels.json");

} // namespace games
