/*
 * Launches a ready-made training from two radio choices, a time and a difficulty. The presets sit
 * in one flat list, grouped by difficulty with the times in order inside each group. Loading fills
 * the list in that order and the button computes its index by the same rule, so the two must
 * change together. The chosen preset's template then goes to the launcher, which builds a queue of
 * tasks for the whole body.
 */
#include "training/menus/preset_launchers.h"

#include "core/log/manager_script.h"
#include "engine/services/json.h"
#include "training/menus/launch.h"

namespace training {

using core::MasterManager;

// Overwrites the shared body part selection, so whatever the menu had chosen is lost and every
// part still counts as selected afterwards.
void StartTrainingByDifficultyArray::StartTrainingByDifficulty(const DifficultyTemplate& levels) const {
    MasterManager::selectedBodyParts.fill(true);
    launch(MasterManager::GameType::custom,
           tasksLibrary->createTasksQueueWithBodyPartsConstrains(MasterManager::selectedBodyParts, levels));
}

std::vector<GymSession> StartTrainingByDifficultyArrayTimePresetsBtn::loadPresets() {
    const auto file = engine::Json::load("tasks/presets.json");
    std::vector<GymSession> presets;
    for (std::size_t level = 0; level < difficultyCount; ++level) {
        const engine::Json group = file[difficultyNames[level]];
        // A group of another size would shift each later difficulty in the flat list and make the
        // button start the wrong preset.
        if (group.items().size() != timeCount)
            group.fail("expected three presets, the shortest first");
        for (const engine::Json& entry : group.items()) {
            GymSession& preset = presets.emplace_back();
            preset.difficulty = static_cast<MasterManager::difficultyEnum>(level);
            // The file gives minutes and the session holds seconds: 5 becomes 300.
            preset.duration = entry["minutes"].number() * 60;
            preset.difficultyTemplate = readTemplate(entry["template"]);
        }
    }
    return presets;
}

void StartTrainingByDifficultyArrayTimePresetsBtn::UseTimeAndDifficultyToSetPreset() const {
    const int time = timeBtns->getCurrentSelectedIndex();
    const int level = diffBtns->getCurrentSelectedIndex();
    if (time == core::RadioButtonsList::none || level == core::RadioButtonsList::none)
        return;
    // Level 2 with time 1 gives 2 * 3 + 1 = 7, the middle preset of the third group.
    const auto preset = static_cast<std::size_t>(level * timeCount + time);
    core::ManagerScript::logcat("difficultyArray {}", preset);
    SetTestTrainingTaskTitles::set({}, nameOf(level, difficultyNames));
    startTrainingByDifficultyArray->StartTrainingByDifficulty(timesAndDifficultyPresets.at(preset).difficultyTemplate);
}

} // namespace training
