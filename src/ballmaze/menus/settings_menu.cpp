/*
 * Runs the settings menu, the self-destruct countdown behind one of its buttons, and the meltdown
 * that ends it. SettingsMenu builds one row of volume buttons for music and one for effects, where
 * a button's index is the level it sets. SelfDestructMenu takes one off a static count each time
 * it is shown, so the count outlives the menus. Once it has run out, the next press opens
 * MeltdownMenu, whose panel fades frame by frame until Update sees that it is gone and leaves.
 */
#include "ballmaze/menus/settings_menu.h"

#include "ballmaze/menus/main_menu.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/shell/string_constants.h"
#include "engine/services/device.h"
#include "engine/services/time.h"
#include "engine/ui/image.h"

#include <cmath>

#ifndef VIMO_BALLMAZE_PRIVACY_URL
#define VIMO_BALLMAZE_PRIVACY_URL ""
#endif
#ifndef VIMO_BALLMAZE_TERMS_URL
#define VIMO_BALLMAZE_TERMS_URL ""
#endif

namespace Marblo {

const char* const SettingsMenu::kPrivacyPolicyUrl = VIMO_BALLMAZE_PRIVACY_URL;
const char* const SettingsMenu::kTermsOfServiceUrl = VIMO_BALLMAZE_TERMS_URL;

void SettingsMenu::InitializeUI() {
    if (!menuComponent)
        menuComponent = SpawnUI<SettingsGUI>(StringConstants::SettingsMenu);
    ShowUI();
    SettingsGUI& menu = *menuComponent;
    if (menu.PrivacyButton)
        menu.PrivacyButton->setActive(*kPrivacyPolicyUrl != 0);
    if (menu.TermsAndServicesButton)
        menu.TermsAndServicesButton->setActive(*kTermsOfServiceUrl != 0);
    buildRow(MusicVolumeButtons, *menu.MusicButtonHolders, "Music");
    buildRow(SoundFxVolumeButtons, *menu.SoundFxButtonHolders, "Effects");
    // Colours come last, as they are set on the buttons that buildRow has made.
    UpdateVolumeColors();
}

// A full row is kept as it is. Otherwise the holder's children are destroyed and the row is
// spawned anew, with names from the prefix and index, such as Music0 to Music6.
void SettingsMenu::buildRow(std::vector<engine::Handle<engine::Object>>& row, engine::Object& holder,
                            const std::string& prefix) {
    if (row.size() == kButtonsPerRow)
        return;
    row.clear();
    for (engine::Object* child : holder.children())
        child->destroy();
    for (int i = 0; i < kButtonsPerRow; ++i) {
        engine::Object& button = engine::spawn(menuComponent->volumeButton, holder);
        button.name = prefix + std::to_string(i);
        row.emplace_back(button);
    }
}

void SettingsMenu::UpdateVolumeColors() {
    const SettingsGUI& menu = *menuComponent;
    const MainGame& game = *CommonData::mainGame;
    const auto colour = [&menu](const std::vector<engine::Handle<engine::Object>>& row, int level) {
        // The buttons up to and including the level are lit: level 3 lights 0 to 3 and dims 4 to
        // 6. Level 0 still lights button 0.
        for (std::size_t i = 0; i < row.size(); ++i)
            if (row[i])
                if (auto* image = row[i]->get<engine::Image>())
                    image->color = level < static_cast<int>(i) ? menu.VolumeOff : menu.VolumeOn;
    };
    colour(MusicVolumeButtons, game.MusicVolume());
    colour(SoundFxVolumeButtons, game.SoundFxVolume());
}

ExitResult SettingsMenu::Cleanup() {
    MusicVolumeButtons.clear();
    DestroyUI();
    return std::nullopt;
}

void SettingsMenu::HandleUIEvent(engine::Object& source, const std::any&) {
    if (!menuComponent)
        return;
    SettingsGUI& menu = *menuComponent;
    // The whole stack gives way to a new main menu, whatever lay below the settings.
    if (is(source, menu.MainButton))
        return manager->ClearStack(std::make_unique<MainMenu>());
    if (is(source, menu.PrivacyButton))
        return static_cast<void>(engine::device().openLink(kPrivacyPolicyUrl));
    if (is(source, menu.TermsAndServicesButton))
        return static_cast<void>(engine::device().openLink(kTermsOfServiceUrl));
    if (is(source, menu.SelfDestructButton)) {
        // From a fresh count of 3, three presses open the countdown showing 3, 2 and 1. The fourth
        // finds 0, resets the count for the next round and starts the meltdown.
        if (SelfDestructMenu::DestructionClickCount() <= 0) {
            SelfDestructMenu::ResetDestructionClickCount();
            manager->PushState(std::make_unique<MeltdownMenu>());
        } else {
            manager->PushState(std::make_unique<SelfDestructMenu>());
        }
        return;
    }
    MainGame& game = *CommonData::mainGame;
    for (int i = 0; i < static_cast<int>(MusicVolumeButtons.size()); ++i)
        if (is(source, MusicVolumeButtons[static_cast<std::size_t>(i)])) {
            game.SetMusicVolume(i);
            return UpdateVolumeColors();
        }
    for (int i = 0; i < static_cast<int>(SoundFxVolumeButtons.size()); ++i)
        if (is(source, SoundFxVolumeButtons[static_cast<std::size_t>(i)])) {
            game.SetSoundFxVolume(i);
            return UpdateVolumeColors();
        }
}

void SelfDestructMenu::InitializeUI() {
    if (!selfDestructMenuComponent)
        selfDestructMenuComponent = SpawnUI<SelfDestructMenuGUI>(StringConstants::SelfDestructMenu);
    // The count is shown before it is lowered, so the text includes the present visit.
    selfDestructMenuComponent->ClicksRemainingText->text = std::to_string(DestructionClickCount());
    ShowUI();
    DecrementDesctructionClickCount();
}

ExitResult SelfDestructMenu::Cleanup() {
    DestroyUI();
    return std::nullopt;
}

void SelfDestructMenu::HandleUIEvent(engine::Object& source, const std::any&) {
    if (selfDestructMenuComponent && is(source, selfDestructMenuComponent->SettingsButton))
        manager->PopState();
}

void MenuMeltdownAnim::onStart() {
    menuPanelImage = object().get<engine::Image>();
}

// Moves alpha a fraction of its remaining way to the target, so the fade slows as it goes. With a
// step of 0.02 the fraction is 0.01, and alpha goes from 1 to 0.99, then 0.9801. The clamp keeps a
// very long step from overshooting.
float MenuMeltdownAnim::FadeColor(engine::Color color) {
    constexpr float stillVisible = 0.0001f;
    if (std::abs(color.a) <= stillVisible)
        return color.a;
    const float t = std::clamp(engine::Time::step * FADE_RATE, 0.0f, 1.0f);
    return color.a + (TARGET_FADE_COLOR - color.a) * t;
}

void MenuMeltdownAnim::onAnimate() {
    if (menuPanelImage)
        menuPanelImage->color.a = FadeColor(menuPanelImage->color);
    for (const auto& text : ScreenText)
        if (text)
            text->color.a = FadeColor(text->color);
}

bool MenuMeltdownAnim::SingleColorHasFadedToNothing(engine::Color color) {
    // Larger than the limit at which FadeColor stops, so a fade gets here before it comes to rest.
    constexpr float gone = 0.01f;
    return std::abs(color.a) <= gone;
}

// The panel image and each living text must be gone. Without an image, as before onStart has run,
// the answer is false, so the menu does not close early.
bool MenuMeltdownAnim::HasFadedToNothing() const {
    if (!menuPanelImage || !SingleColorHasFadedToNothing(menuPanelImage->color))
        return false;
    for (const auto& text : ScreenText)
        if (text && !SingleColorHasFadedToNothing(text->color))
            return false;
    return true;
}

void MeltdownMenu::InitializeUI() {
    if (!meltdownGUI)
        meltdownGUI = SpawnUI<MeltdownMenuGUI>(StringConstants::MeltdownMenu);
    meltdownGUI->MenuPanel->object().setActive(true);
    ShowUI();
}

void MeltdownMenu::Update() {
    if (meltdownGUI && meltdownGUI->MenuPanel && meltdownGUI->MenuPanel->HasFadedToNothing())
        ReturnToMainMenu();
}

void MeltdownMenu::ReturnToMainMenu() {
    // The first pop takes off this menu, the second the settings menu that pushed it.
    manager->PopState();
    manager->PopState();
}

ExitResult MeltdownMenu::Cleanup() {
    DestroyUI();
    return std::nullopt;
}

} // namespace Marblo
