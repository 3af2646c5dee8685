#pragma once

#include "core/ui/radio_button.h"
#include "training/tasks/task_vimo.h"

namespace training {

/// The button that starts the test of the selected difficulty.
class StartTrainingBtn : public engine::Component {
public:
    TaskList testTaskStatic, testTaskDynamic; ///< Nine each, at footing x 3 + difficulty.

    /// Both do nothing until there is a footing and a difficulty.
    void StartTestStatic(int footing) const;
    void StartTestDynamic(int footing) const;

    void setOriginalPos() { originalPos = object().localPosition(); }
    /// Puts it back and hides it.
    void ResetBtns();

private:
    engine::Vec3 originalPos;
};

/// Starts the test that its radio groups describe.
class StartTestManager : public engine::Component {
public:
    static constexpr int staticMode = 0;
    static constexpr int dynamicMode = 1;

    engine::Handle<core::RadioButtonsList> Feet, Mode;
    engine::Handle<StartTrainingBtn> launcher;

    void StartTest() const;
};

/// Plays a fixed list as a test.
class CustomTraining : public engine::Component {
public:
    TaskList customTasks;

    void startCustom() const;
};

} // namespace training
