/*
 * Connects the main menu's buttons to the shared choices in MasterManager and to the scenes they
 * lead to. For a training or test, goToDifficultySelection sets the mode and opens the difficulty
 * choice through the tab manager; startGameDifficulty later stores the difficulty and loads the
 * training screen. Body part toggles write their flags through toggleBodyPartSelection, which also
 * renews the text that lists them.
 */
#include "training/menus/main_menu_manager.h"

#include "core/log/manager_script.h"
#include "core/navigation/basic_functions.h"
#include "core/texts/text.h"
#include "engine/scene/scene.h"
#include "engine/services/number_text.h"
#include "training/menus/body_part_toggles.h"
#include "training/menus/launch.h"
#include "training/menus/tab_manager.h"

#include <algorithm>

namespace training {
namespace {

using core::MasterManager;

void selectJointsIfNothingIs() {
    core::BodyPartFlags& selected = MasterManager::selectedBodyParts;
    // Only an empty selection is filled, with the parts whose index is below that of Brain; Brain
    // and whatever follows it stay off.
    if (std::ranges::none_of(selected, std::identity()))
        std::fill_n(selected.begin(), core::indexOf(core::bodyPartsEnum::Brain), true);
    // The flags may just have changed without a click, so the toggles are set to match them.
    for (engine::Object* object : engine::findAllByTag("bodyPartToggle"))
        object->require<engine::Toggle>().setOn(selected[core::indexOf(object->require<PartToggleScript>().bodyPart)]);
    for (std::size_t i = 0; i < selected.size(); ++i)
        core::ManagerScript::logcat("selectedBodyparts:{} is {}", i, engine::boolText(selected[i]));
}

} // namespace

void MainMenuManager::onStart() {
    // The scene needs an object with this tag and a TabManager, which startTrainingClick uses.
    tabManager = engine::findByTag("tabsManager")->require<TabManager>();
    refreshStartButtonText();
}

void MainMenuManager::startGameDifficulty(MasterManager::difficultyEnum difficulty) {
    MasterManager::selectedDifficulty = difficulty;
    loadTrainingScreen();
}

void MainMenuManager::startTestSpecific(const TaskList& tasks) {
    launch(MasterManager::GameType::test, tasks);
}

void MainMenuManager::goToDifficultySelection(bool isTest) {
    if (!isTest)
        selectJointsIfNothingIs();
    setMode(isTest);
    // Drops a call still waiting from an earlier tap, so that the difficulty choice does not open
    // twice.
    cancelCalls();
    // A test has no selection to show first, so it does not wait.
    after(isTest ? 0 : delayForTraining, &MainMenuManager::startTrainingClick);
}

void MainMenuManager::setMode(bool isTest) {
    MasterManager::gameType = isTest ? MasterManager::GameType::test : MasterManager::GameType::training;
}

void MainMenuManager::startTrainingClick() {
    tabManager->chooseDifficulty();
}

void MainMenuManager::toggleBodyPartSelection(std::size_t index, bool state) {
    // An index out of range throws here, before any flag changes.
    MasterManager::selectedBodyParts.at(index) = state;
    if (instance)
        instance->refreshStartButtonText();
}

// Joins the names of the selected parts with commas, in index order; with none selected it shows
// the text for all body parts.
void MainMenuManager::refreshStartButtonText() {
    std::string names;
    for (std::size_t i = 0; i < core::bodyPartCount; ++i)
        if (MasterManager::selectedBodyParts[i])
            names += (names.empty() ? "" : ", ") + core::text(bodyPartNames[i]);
    bodyPartsText->text = names.empty() ? core::text("AllBodyParts") : names;
}

void MainMenuManager::quit() {
    modal->Choice(core::text("ConfirmExit"), core::BasicFunctions::quit);
}

void MainMenuManager::startNeuroOrtho() {
    SetTestTrainingTaskTitles::setTaskTypeKeyString("Basic");
    changeScene(core::ScenesStrings::Protocols);
}

} // namespace training
