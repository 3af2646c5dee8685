/*
 * Starts tests from the menu, either one picked by mode, footing and difficulty or a whole fixed
 * list. The radio groups supply the mode and footing, while the difficulty comes from the shared
 * `MasterManager` selection. All of them end in `MainMenuManager::startTestSpecific`.
 */
#include "training/menus/test_launchers.h"

#include "core/log/manager_script.h"
#include "training/menus/main_menu_manager.h"

namespace training {
namespace {

constexpr int levels = difficultyCount;

int selectedLevel() {
    return static_cast<int>(core::MasterManager::selectedDifficulty);
}

// Returns null while the footing or the difficulty is out of range, which is how a missing choice
// shows. Footing 2 with difficulty 1 picks entry 2 * 3 + 1 = 7.
TaskPtr chosenTest(const TaskList& tests, int footing) {
    if (footing < 0 || footing >= static_cast<int>(footingCount) || selectedLevel() >= levels)
        return nullptr;
    const TaskPtr& test = tests.at(static_cast<std::size_t>(footing * levels + selectedLevel()));
    // Written into the list's own task, not a copy, so the footing stays set on it after the test.
    test->footing = static_cast<TaskVimo::footingOptions>(footing);
    return test;
}

} // namespace

void StartTrainingBtn::StartTestStatic(int footing) const {
    const TaskPtr test = chosenTest(testTaskStatic, footing);
    if (!test)
        return;
    core::ManagerScript::logcat("starting static test {}{}name: {}", selectedLevel(), footing * levels, test->taskName);
    MainMenuManager::startTestSpecific({test});
}

void StartTrainingBtn::StartTestDynamic(int footing) const {
    if (const TaskPtr test = chosenTest(testTaskDynamic, footing))
        MainMenuManager::startTestSpecific({test});
}

// Restores what `setOriginalPos` stored, so that must have run first.
void StartTrainingBtn::ResetBtns() {
    object().setLocalPosition(originalPos);
    object().setActive(false);
}

// Any other mode value starts nothing; a missing footing is left for `chosenTest` to turn down.
void StartTestManager::StartTest() const {
    const int mode = Mode->getCurrentSelectedIndexValue();
    const int footing = Feet->getCurrentSelectedIndexValue();
    if (mode == staticMode)
        launcher->StartTestStatic(footing);
    else if (mode == dynamicMode)
        launcher->StartTestDynamic(footing);
}

// Passes the list on whole, without looking at footing or difficulty.
void CustomTraining::startCustom() const {
    MainMenuManager::startTestSpecific(customTasks);
}

} // namespace training
