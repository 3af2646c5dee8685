/*
 * Turns button presses into actions for States and switches the panels on and off. A press changes
 * no panel here; it only reaches the state machine, or leads to another scene.
 */
#include "games/crop/ui_manager.h"

#include "core/navigation/master_manager.h"
#include "core/navigation/scenes_strings.h"
#include "engine/ui/text.h"
#include "games/crop/states.h"

namespace games::crop {
namespace {

void act(States::Action action) {
    // A press is dropped while no States exists.
    if (States::Instance)
        States::Instance->GotAction(action);
}

} // namespace

void UIManager::onStart() {
    if (!guideText && guideTextObject)
        guideText = guideTextObject->getInChildren<engine::Text>(engine::Search::Everything);
    // The panels take their starting state before the action goes out, so that nothing the action
    // shows or hides is overwritten here.
    HideStatsScreen();
    HideCustomMenu();
    ShowHUD();
    HideGuideMenu();
    Button_Test();
}

void UIManager::Button_Test() {
    act(States::Action::TestButton);
}

void UIManager::Button_Play() {
    act(States::Action::PlayButton);
}

void UIManager::Button_Close() {
    act(States::Action::CloseButton);
}

void UIManager::Button_TryAgain() {
    act(States::Action::TryAgainButton);
}

void UIManager::Button_Quit() {
    core::MasterManager::quitToMainMenu();
}

void UIManager::GymBurgerBtn() {
    core::MasterManager::changeScene(core::ScenesStrings::Settings);
}

void UIManager::showStatsScreen(bool shown) {
    // Tested before the panel is switched, since afterwards it would count as open already.
    // Repeated calls with true therefore play the sound once per opening.
    if (shown && statsMenu && !statsMenu->activeSelf())
        engine::playOnce(winSound);
    showPanel(statsMenu, shown);
}

void UIManager::showPanel(engine::Handle<engine::Object>& panel, bool shown) {
    if (panel && panel->activeSelf() != shown)
        panel->setActive(shown);
}

void UIManager::ChangeGuideText(const std::string& text) {
    if (guideText)
        guideText->text = text;
}

} // namespace games::crop
