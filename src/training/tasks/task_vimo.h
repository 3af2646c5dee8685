#pragma once

#include "core/body_parts.h"
#include "engine/audio/audio_clip.h"
#include "engine/services/date_time.h"
#include "training/tasks/trace.h"

#include <array>
#include <memory>

namespace training {

/// One balance exercise: what is asked for, and once it has been played, how it went.
struct TaskVimo {
    using bodyPartsEnum = core::bodyPartsEnum;
    enum class circleSize { Small, Medium, Large };
    enum class taskDifficulty { Easy, Medium, Hard };
    enum class footingOptions { bothFeet, rightFoot, leftFoot };
    enum class circleMode {
        BeCenter,
        MoveLeftRight,
        MoveTopBottom,
        RightLeftThenTopBottom,
        TopBottomThenRightLeft,
        MoveCircles,
        MoveLemniscate,
        StaticLeft,
        StaticRight,
        StaticTop,
        StaticBottom,
    };

    static constexpr int staticTestId = 0;
    static constexpr int dynamicTestId = -1;
    static constexpr int workoutTimeId = 10; ///< Marks the database's workout-time rows, so no task may have it.

    core::BodyPartFlags bodyParts{};
    circleSize innerCircleSize = circleSize::Small;
    int taskID = 0;         ///< The kind of task; in a record read from the database, the row's id.
    bool onlyTitle = false; ///< Only shown and spoken for `time` seconds: no ball, no score, never stored.
    std::string taskName;
    std::string DescriptionKey;           ///< See `instructionKey` and `titleKey`.
    std::vector<engine::AudioClip> audio; ///< The spoken instruction in English, French and Japanese.
    taskDifficulty Difficulty = taskDifficulty::Easy;
    int frameNum = 0;           ///< Where the posture figure's animation starts.
    int framesAmount = 0;       ///< How much of it plays; 0 or less shows a still figure.
    int time = 10;              ///< Seconds.
    float innerCircleSpeed = 0; ///< 0 or less keeps the circle's own speed.
    footingOptions footing = footingOptions::bothFeet;
    std::vector<circleMode> circleModesProbabiltyOne; ///< One is drawn; listed twice is twice as likely.
    bool usingFirstVimo = true;
    bool usingSecondVimo = false;
    bool usingChair = false;

    bool taskFinishd = false;
    float finishedScore = 0; ///< Whole per cent.
    int exitedBoundery = 0;  ///< How often the ball left the circle.
    Trace xyTimes;
    engine::DateTime actionTime; ///< When it was played; the zero date until then.

    int taskNumber = 0; ///< These three are only set in a record read from the database.
    int userID = 0;
    int level = 0;
    std::string xyTimesString; ///< The trace as text, once the task is in the history or the database.
    circleMode CircleMode = circleMode::BeCenter;

    /// No clip beyond the list's end; the first one in place of one that the app lacks.
    engine::AudioClip GetAudioClip(std::size_t lang) const;

    /// The text keys of its whole instruction and of its short name.
    std::string instructionKey() const;
    std::string titleKey() const { return "taskTitle" + DescriptionKey; }

    void clearResults();
    /// A new record of the same exercise, unplayed.
    std::shared_ptr<TaskVimo> copy() const;
};

/// Tasks are shared, so that the queue and the history outlive the screen that played them.
using TaskPtr = std::shared_ptr<TaskVimo>;
using TaskList = std::vector<TaskPtr>;
/// One entry for each task that a training draws.
using DifficultyTemplate = std::vector<TaskVimo::taskDifficulty>;

inline constexpr std::size_t difficultyCount = 3;
inline constexpr std::size_t footingCount = 3;

/// The names of the values, as the log and the data files spell them.
inline constexpr std::array bodyPartNames{"Ankle_Right", "Ankle_Left", "Knee_Right", "Knee_Left",
                                          "Hip_Right",   "Hip_Left",   "Brain"};
inline constexpr std::array circleSizeNames{"Small", "Medium", "Large"};
inline constexpr std::array difficultyNames{"Easy", "Medium", "Hard"};
inline constexpr std::array footingNames{"bothFeet", "rightFoot", "leftFoot"};
inline constexpr std::array circleModeNames{"BeCenter",
                                            "MoveLeftRight",
                                            "MoveTopBottom",
                                            "RightLeftThenTopBottom",
                                            "TopBottomThenRightLeft",
                                            "MoveCircles",
                                            "MoveLemniscate",
                                            "StaticLeft",
                                            "StaticRight",
                                            "StaticTop",
                                            "StaticBottom"};

/// Empty for a value that has no name, as a damaged database row may hold.
template <class Enum, std::size_t Count>
constexpr const char* nameOf(Enum value, const std::array<const char*, Count>& names) {
    const auto index = static_cast<std::size_t>(value);
    return index < Count ? names[index] : "";
}

} // namespace training
