/*
 * Gives the game one place to show and hide its panels, change the guide text and receive button
 * presses. The Show and Hide pairs pass through a method with a flag and end in showPanel; the
 * result screen takes a longer way because of its sound.
 */
#pragma once

#include "core/utilities/mono_base.h"
#include "engine/audio/audio_clip.h"

namespace engine {
class Text;
}

namespace games::crop {

/// Switches the game's panels and takes their buttons.
class UIManager : public core::MonoSingleton<UIManager> {
public:
    engine::Handle<engine::Object> statsMenu, customGameMenu, hud, guideMenu, guideTextObject;
    // If left empty, it is looked up below guideTextObject in onStart. While it is empty,
    // ChangeGuideText does nothing.
    engine::Handle<engine::Text> guideText;
    engine::AudioClip winSound; ///< Played as the result screen opens.

    void onStart() override;

    void Button_Test();
    void Button_Play();
    void Button_Close();
    void Button_TryAgain();
    void Button_Quit();
    void QuitGame() { Button_Quit(); }
    void GymBurgerBtn();

    void showStatsScreen(bool shown);
    void showCustomMenu(bool shown) { showPanel(customGameMenu, shown); }
    void showHUD(bool shown) { showPanel(hud, shown); }
    void showGuideMenu(bool shown) { showPanel(guideMenu, shown); }
    void ShowStatsScreen() { showStatsScreen(true); }
    void HideStatsScreen() { showStatsScreen(false); }
    void ShowCustomMenu() { showCustomMenu(true); }
    void HideCustomMenu() { showCustomMenu(false); }
    void ShowHUD() { showHUD(true); }
    void HideHUD() { showHUD(false); }
    void ShowGuideMenu() { showGuideMenu(true); }
    void HideGuideMenu() { showGuideMenu(false); }

    void ChangeGuideText(const std::string& text);
    void ClearGuideText() { ChangeGuideText({}); }

private:
    // Skips an empty handle and a panel already in the wanted state.
    static void showPanel(engine::Handle<engine::Object>& panel, bool shown);
};

} // namespace games::crop
