"""Writes data/games/maze/levels.json: the tilt maze's levels, from the widest corridors to the narrowest.

Each maze is carved by a seeded depth-first walk, so running this again gives the same levels. Easier levels have
some dead ends opened into loops, so that a wrong turn costs less. In a level's rows, '#' is wall, ' ' is open and
'F' marks the finish; cells lie at odd rows and columns. The start is the top-left cell, the finish the
bottom-right one.
"""

import json
import random
from pathlib import Path

# (cell size in points, columns, rows, share of dead ends opened)
LEVELS = [
    (144, 8, 4, 0.8), (144, 8, 4, 0.5), (144, 8, 4, 0.2),
    (96, 12, 6, 0.6), (96, 12, 6, 0.3), (96, 12, 6, 0.0),
    (72, 16, 8, 0.5), (72, 16, 8, 0.3), (72, 16, 8, 0.1), (72, 16, 8, 0.0),
    (64, 18, 9, 0.4), (64, 18, 9, 0.2), (64, 18, 9, 0.1), (64, 18, 9, 0.0), (64, 18, 9, 0.0),
]


def carve(columns, rows, rng):
    grid = [["#"] * (2 * columns + 1) for _ in range(2 * rows + 1)]
    seen = {(0, 0)}
    path = [(0, 0)]
    grid[1][1] = " "
    while path:
        x, y = path[-1]
        ways = [(dx, dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                if 0 <= x + dx < columns and 0 <= y + dy < rows and (x + dx, y + dy) not in seen]
        if not ways:
            path.pop()
            continue
        dx, dy = rng.choice(ways)
        grid[2 * y + 1 + dy][2 * x + 1 + dx] = " "
        grid[2 * (y + dy) + 1][2 * (x + dx) + 1] = " "
        seen.add((x + dx, y + dy))
        path.append((x + dx, y + dy))
    return grid


def open_dead_ends(grid, columns, rows, share, rng):
    for y in range(rows):
        for x in range(columns):
            walls = [(dx, dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                     if grid[2 * y + 1 + dy][2 * x + 1 + dx] == "#"
                     and 0 <= x + dx < columns and 0 <= y + dy < rows]
            if len(walls) == 3 and rng.random() < share:
                dx, dy = rng.choice(walls)
                grid[2 * y + 1 + dy][2 * x + 1 + dx] = " "


def main():
    levels = []
    for number, (cell, columns, rows, share) in enumerate(LEVELS):
        rng = random.Random(1000 + number)
        grid = carve(columns, rows, rng)
        open_dead_ends(grid, columns, rows, share, rng)
        grid[2 * rows - 1][2 * columns - 1] = "F"
        levels.append({"cell": cell, "rows": ["".join(line) for line in grid]})
    target = Path(__file__).resolve().parent.parent / "data/games/maze/levels.json"
    target.write_text(json.dumps({"levels": levels}, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
