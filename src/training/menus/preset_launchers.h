#pragma once

#include "core/ui/radio_button.h"
#include "training/gym/gym_session.h"
#include "training/tasks/tasks_library.h"

namespace training {

/// Starts a training of the whole body.
class StartTrainingByDifficultyArray : public engine::Component {
public:
    engine::Handle<TasksLibrary> tasksLibrary;

    void StartTrainingByDifficulty(const DifficultyTemplate& levels) const;
};

/// Starts the preset for the chosen time and difficulty.
class StartTrainingByDifficultyArrayTimePresetsBtn : public engine::Component {
public:
    static constexpr int timeCount = 3;

    engine::Handle<core::RadioButtonsList> timeBtns, diffBtns;
    engine::Handle<StartTrainingByDifficultyArray> startTrainingByDifficultyArray;
    std::vector<GymSession> timesAndDifficultyPresets; ///< Nine, at difficulty x 3 + time.

    /// Those of data/tasks/presets.json. Throws `engine::JsonError`.
    static std::vector<GymSession> loadPresets();

    /// Does nothing until both are chosen.
    void UseTimeAndDifficultyToSetPreset() const;
};

} // namespace training
