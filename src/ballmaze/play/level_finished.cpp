/*
 * Shows the result of a run while the world slows to a stop, then leads on to a retry, the next
 * level or a menu. Initialize takes the run's time and fits the buttons to the play mode, Update
 * derives the time scale from the real time since then, and HandleUIEvent picks the next state.
 * NextLevelCountdown clicks a button once its time is up.
 */
#include "ballmaze/play/level_finished.h"

#include "ballmaze/play/level_select.h"
#include "ballmaze/profile/upload_time.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/shell/string_constants.h"
#include "ballmaze/shell/string_helper.h"
#include "ballmaze/shell/template_list.h"
#include "ballmaze/world/game_world.h"
#include "core/log/manager_script.h"
#include "engine/services/time.h"
#include "engine/ui/control.h"

#include <cmath>
#include <fmt/format.h>

namespace Marblo {

void LevelFinished::Initialize() {
    engine::time().setScale(1);
    StartTime = engine::time().realNow();
    // The time is read once and kept, so what the menu shows does not depend on the world's clock
    // running on during the slowdown.
    ElapsedGameTime = CommonData::gameWorld->ElapsedGameTimeMs();
    ScoreUploaded = false;
    dialogComponent = SpawnUI<LevelFinishedGUI>(StringConstants::LevelFinishedMenu);
    LevelFinishedGUI& menu = *dialogComponent;
    menu.NewRecordText->object().setActive(false);
    menu.SubmitButton->setActive(!CommonData::gameWorld->HasPendingEdits && CommonData::ShowInternetMenus());
    menu.ElapsedTimeText->text = fmt::format("Time: {} s", StringHelper::FormatTime(ElapsedGameTime));
    if (mode == Gameplay::GameplayMode::Editor) {
        menu.MainButton->setActive(false);
        if (menu.LevelsButtonText)
            menu.LevelsButtonText->text = "Editor";
        // Levels moves into the place of the hidden Main button, so the row has no gap there.
        menu.LevelsButton->setLocalPosition(menu.MainButton->localPosition());
        // The next built-in level would take the place of the map being edited, which may not be saved.
        menu.NextButton->setActive(false);
        // The countdown is stopped too, since it would otherwise go on to click the hidden button.
        if (auto* countdown = gui->get<NextLevelCountdown>()) {
            countdown->setEnabled(false);
            if (countdown->countdownText && countdown->countdownText->object().parent())
                countdown->countdownText->object().parent()->setActive(false);
        }
    }
}

void LevelFinished::Update() {
    const double t = engine::time().realNow() - StartTime;
    // The scale falls in a straight line: 0.75 after a quarter of a second, 0 from one second on.
    // Real time is needed because scaled time would slow down along with it.
    engine::time().setScale(t < SlowdownTotalTime ? static_cast<float>(1 - t / SlowdownTotalTime) : 0);
}

void LevelFinished::Resume(const ExitResult& results) {
    // The sender is checked first because any_cast throws on a value of another type. Once a score
    // is uploaded it stays so, even if a later visit returns false.
    if (results && results->from<UploadTime>())
        ScoreUploaded = ScoreUploaded || std::any_cast<bool>(results->data);
    ShowUI();
    if (dialogComponent)
        dialogComponent->SubmitButton->setActive(!CommonData::gameWorld->HasPendingEdits && !ScoreUploaded &&
                                                 CommonData::ShowInternetMenus());
}

void LevelFinished::Suspend() {
    HideUI();
    engine::time().setScale(0);
}

ExitResult LevelFinished::Cleanup() {
    CommonData::gameWorld->ResetMap();
    DestroyUI();
    engine::time().setScale(0);
    return std::nullopt;
}

void LevelFinished::HandleUIEvent(engine::Object& source, const std::any&) {
    if (!dialogComponent)
        return;
    LevelFinishedGUI& menu = *dialogComponent;
    MainGame& game = *CommonData::mainGame;
    if (is(source, menu.LevelsButton)) {
        game.SelectAndPlayMusic(CommonData::templates->menuMusic, true);
        // The state below is the one that play was started from, which is why this button can read
        // "Editor".
        manager->PopState();
    } else if (is(source, menu.RetryButton)) {
        manager->SwapState(std::make_unique<Gameplay>(mode));
    } else if (is(source, menu.MainButton)) {
        manager->ClearStack(NewMainMenu());
    } else if (is(source, menu.NextButton) && mode != Gameplay::GameplayMode::Editor) {
        NextLevel();
    }
}

void LevelFinished::NextLevel() {
    core::ManagerScript::logcat("next level pressed");
    // This list is never put on the stack and serves only as a loader. LoadLevelByIndex is used
    // because it throws on failure, where LoadLevel would catch the error and open a dialog.
    LevelSelect directory;
    try {
        directory.InitializeLevels();
        const int index = LevelSelect::lastLoadedMapId + 1;
        // After the last level there is no next one: with 10 levels and index 9 just played, 10 is
        // out of range and the main menu follows, as it does after an error.
        if (index < static_cast<int>(directory.levelDir.levels.size())) {
            directory.LoadLevelByIndex(index);
            manager->SwapState(std::make_unique<Gameplay>(Gameplay::GameplayMode::Gameplay));
            return;
        }
    } catch (const std::exception& error) {
        core::ManagerScript::logcatError(std::string("The next level could not be loaded: ") + error.what());
    }
    manager->ClearStack(NewMainMenu());
}

void NextLevelCountdown::onUpdate() {
    if (timeRemaining > 0) {
        // Real time keeps the countdown going while the time scale drops to 0. The text is
        // rounded, so 0.4 seconds already reads "0", and the click comes on the update after the
        // time has run out.
        timeRemaining -= engine::time().realDelta();
        if (countdownText)
            countdownText->text = fmt::format("{:.0f}", std::max(0.0f, timeRemaining));
        return;
    }
    if (nextLevelBtn)
        if (auto* button = nextLevelBtn->get<engine::Button>())
            button->click();
}

} // namespace Marblo
