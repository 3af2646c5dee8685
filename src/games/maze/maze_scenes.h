#pragma once

namespace games {

/// The maze's scene names.
struct MazeScenes {
    static constexpr const char* select = "MainMazeSelect";
    static constexpr const char* maze = "Maze";
    static constexpr const char* wellDone = "MazeWellDone";
    static constexpr const char* worldEnd = "MazeWorldEnd";
    static constexpr const char* pause = "MazePauseScreen";
};

/// The maze's collision layers: two players' balls roll through each other.
struct MazeLayers {
    static constexpr int ball = 12;
    static constexpr int secondBall = 13;
};

} // namespace games
