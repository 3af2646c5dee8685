#pragma once

namespace core {

/// The stored settings through which a menu, or the gym, tells a game how to start, and in which games keep their
/// progress between scenes.
struct LaunchKeys {
    static constexpr const char* level = "level";             ///< Int, counted from 0.
    static constexpr const char* difficulty = "difficulty";   ///< Int, 0 for a free ride; the catch game stores a text.
    static constexpr const char* sensitivity = "sensitivity"; ///< Float.
    static constexpr const char* timer = "timer";             ///< Float, seconds; golf stores an int.
    static constexpr const char* totaltime = "totaltime";     ///< Float, seconds of the levels played so far.
    static constexpr const char* leveltime = "leveltime";     ///< Float, seconds of the last level.
    static constexpr const char* score = "score";             ///< Float.
};

/// What a launch writes under those keys. As made, it leaves all of them alone.
struct LaunchSettings {
    int level = -1;        ///< Kept if negative.
    int difficulty = -1;   ///< Kept if negative.
    float sensitivity = 0; ///< Kept if 0 or less.
    int time = -1;         ///< For "timer". Unless negative, it also clears the running totals.

    /// Writes and saves them.
    void store() const;
};

} // namespace core
