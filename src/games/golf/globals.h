#pragma once

#include "core/utilities/mono_base.h"
#include "engine/services/date_time.h"

namespace games::golf {

/// Golf's progress from course to course. Its state is static, so it lasts for the run; the course reached is kept in
/// the stored setting "level", so that it also lasts from one start of the app to the next.
class Globals : public core::MonoSingleton<Globals> {
public:
    /// The values of the stored "difficulty": a free ride over all courses, or one band of six.
    static constexpr int FREERIDE = 0, EASY = 1, MEDIUM = 2, HARD = 3;
    /// The last course of each band.
    static constexpr int EasyEndLevel = 5, MeduimEndLevel = 11, HardEndLevel = 17;

    static constexpr int maxlevel = 18;
    static constexpr int maxlevelMaze = 15;

    static inline int Level = 0;           ///< The last value given to `setLevel`; `level()` reads the store.
    static inline double totalTime = 0;    ///< Seconds of the current course, rewritten by the ball each step.
    static inline bool isFreeRide = false; ///< Set by the ball when the course starts.
    static inline int LevelMaze = 1;

    /// When golf was first asked about in this run.
    static engine::DateTime timeStart();

    /// The stored "level", 0 when there is none.
    static int level();
    /// Stores the course to play next, wrapped to the first course of the band once it runs past the band's end.
    static void setLevel(int value);
    static int levelMaze() { return LevelMaze; }
    static void setLevelMaze(int value) { LevelMaze = value % maxlevelMaze; }

    /// The course that follows `value` in a run of that difficulty.
    static int wrapped(int value, int difficulty);
};

} // namespace games::golf
