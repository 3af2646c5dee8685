/*
 * Reads mazes drawn as text and answers questions about them in cells and in world positions. In
 * the drawing, odd rows and columns cross at cells, even ones at posts, and the characters between
 * are walls or openings. loadMazeLevels checks each drawing first, and the other methods rely on
 * that shape. Rows run downwards, so world y is zero or negative inside the maze.
 */
#include "games/maze/maze_grid.h"

#include "engine/services/json.h"

#include <algorithm>
#include <cmath>

namespace games {
namespace {

constexpr char wall = '#', finishMark = 'F';

bool isWall(const MazeGrid& grid, int row, int column) {
    // at() throws on a place outside the drawing, so callers check their bounds first.
    return grid.rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)) == wall;
}

/// Fails unless the rows make a closed maze of cells with one finish.
void check(const engine::Json& place, const MazeGrid& grid) {
    const std::size_t width = grid.rows.empty() ? 0 : grid.rows.front().size();
    // A maze of n cells across needs 2n + 1 characters: 5 cells take 11.
    if (grid.rows.size() < 3 || grid.rows.size() % 2 == 0 || width < 3 || width % 2 == 0)
        place["rows"].fail("expected an odd number of rows of an odd length, at least 3");
    int finishes = 0;
    for (std::size_t row = 0; row < grid.rows.size(); ++row) {
        const std::string& line = grid.rows[row];
        // Tested before the characters are read, since the loop below runs to the first row's
        // width.
        if (line.size() != width)
            place["rows"].fail("row " + std::to_string(row) + " differs in length from the first");
        for (std::size_t column = 0; column < width; ++column) {
            const char mark = line[column];
            const bool edge = row == 0 || column == 0 || row + 1 == grid.rows.size() || column + 1 == width;
            const bool node = row % 2 == 0 && column % 2 == 0, cellPlace = row % 2 == 1 && column % 2 == 1;
            if (mark != wall && mark != ' ' && mark != finishMark)
                place["rows"].fail("row " + std::to_string(row) + " holds '" + mark + "'; expected '#', ' ' or 'F'");
            if ((edge || node) && mark != wall)
                place["rows"].fail("row " + std::to_string(row) + " is open at the edge or at a post");
            if (cellPlace && mark == wall)
                place["rows"].fail("row " + std::to_string(row) + " has a wall in a cell");
            finishes += mark == finishMark;
            if (mark == finishMark && !cellPlace)
                place["rows"].fail("the finish must lie in a cell");
        }
    }
    if (finishes != 1)
        place["rows"].fail("expected one finish 'F'");
    if (grid.cell <= 0)
        place["cell"].fail("expected a size above 0");
}

} // namespace

bool MazeGrid::opens(Cell from, Cell to) const {
    // Counts steps along both axes, so diagonal neighbours come to 2 and a cell to itself 0.
    // Neither passes as 1.
    const int apart = std::abs(from.column - to.column) + std::abs(from.row - to.row);
    // Cell c is drawn at 2c + 1, so the character between two neighbours is at the sum of their
    // indices plus 1. Columns 0 and 1 in row 0 meet at row 1, column 2. The checks before isWall
    // keep that place inside the drawing.
    return contains(from) && contains(to) && apart == 1 &&
           !isWall(*this, from.row + to.row + 1, from.column + to.column + 1);
}

std::vector<MazeGrid::Cell> MazeGrid::neighbours(Cell from) const {
    std::vector<Cell> open;
    for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}})
        if (const Cell to{from.column + step.column, from.row + step.row}; opens(from, to))
            open.push_back(to);
    return open;
}

MazeGrid::Cell MazeGrid::finish() const {
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (const std::size_t column = rows[row].find(finishMark); column != std::string::npos)
            return {static_cast<int>(column / 2), static_cast<int>(row / 2)};
    return {};
}

engine::Vec2 MazeGrid::centre(Cell at) const {
    // With cells of size 2, column 2 and row 1 give {5, -3}.
    return {(static_cast<float>(at.column) + 0.5f) * cell, -(static_cast<float>(at.row) + 0.5f) * cell};
}

MazeGrid::Cell MazeGrid::cellAt(engine::Vec2 point) const {
    // Floor, not a plain cast, which would round -0.25 to 0 and put a point left of the maze in
    // its first column. The result can lie outside the grid.
    return {static_cast<int>(std::floor(point.x / cell)), static_cast<int>(std::floor(-point.y / cell))};
}

std::vector<engine::Rect> MazeGrid::walls() const {
    std::vector<engine::Rect> pieces;
    const auto node = [this](int row, int column) {
        // Posts stand at even places, so half the index counts whole cells.
        return engine::Vec2{static_cast<float>(column) / 2 * cell, -static_cast<float>(row) / 2 * cell};
    };
    const int height = static_cast<int>(rows.size()), width = static_cast<int>(rows.front().size());
    for (int row = 0; row < height; row += 2)
        for (int column = 0; column + 2 < width; column += 2) {
            int end = column;
            // Extends the piece from post to post while the wall between them is drawn, so a
            // straight run becomes one long piece.
            while (end + 2 < width && isWall(*this, row, end + 1))
                end += 2;
            if (end > column)
                pieces.push_back({node(row, column), node(row, end)});
            // The loop then adds 2, skipping the gap that ended the run. In "### ###" the first
            // piece spans 0 to 2, and the search resumes at 4.
            column = end;
        }
    for (int column = 0; column < width; column += 2)
        for (int row = 0; row + 2 < height; row += 2) {
            int end = row;
            while (end + 2 < height && isWall(*this, end + 1, column))
                end += 2;
            // The lower end comes first, as y falls with the row, so the first corner has the
            // smaller coordinates, as in the horizontal pieces.
            if (end > row)
                pieces.push_back({node(end, column), node(row, column)});
            row = end;
        }
    return pieces;
}

std::vector<engine::Vec2> MazeGrid::posts() const {
    std::vector<engine::Vec2> found;
    const int height = static_cast<int>(rows.size()), width = static_cast<int>(rows.front().size());
    const auto wallAt = [&](int row, int column) {
        // The bounds come first because posts on the edge ask about places outside the drawing.
        return row >= 0 && column >= 0 && row < height && column < width && isWall(*this, row, column);
    };
    for (int row = 0; row < height; row += 2)
        for (int column = 0; column < width; column += 2)
            if (wallAt(row - 1, column) || wallAt(row + 1, column) || wallAt(row, column - 1) ||
                wallAt(row, column + 1))
                found.emplace_back(static_cast<float>(column) / 2 * cell, -static_cast<float>(row) / 2 * cell);
    return found;
}

std::vector<MazeGrid> loadMazeLevels(std::string_view resource) {
    const engine::Json document = engine::Json::load(resource);
    std::vector<MazeGrid> levels;
    for (const engine::Json& level : document["levels"].items()) {
        MazeGrid grid{.cell = level["cell"].number()};
        for (const engine::Json& line : level["rows"].items())
            grid.rows.push_back(line.text());
        // Checked before it is added, as the wall and post searches read rows.front() and need
        // rows of equal length.
        check(level, grid);
        levels.push_back(std::move(grid));
    }
    if (levels.empty())
        document["levels"].fail("expected at least one level");
    return levels;
}

} // namespace games
