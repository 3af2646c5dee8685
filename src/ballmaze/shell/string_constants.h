/*
 * Holds compile-time text constants and no logic. The compiler cannot tell whether a key or menu
 * name matches its counterpart in the settings or the scene data, so a mistyped one shows up only
 * at run time.
 */
#pragma once

namespace Marblo {

/// The game's fixed texts, stored keys and menu template names.
struct StringConstants {
    // Stored keys.
    static constexpr const char* MusicVolumeKey = "music_volume";
    // The two volume keys repeat the texts of MainGame's kMusicVolumeKey and kSoundFxVolumeKey,
    // under which the levels are stored. Change them together, or code using one constant would
    // miss a level saved under the other.
    static constexpr const char* SoundFxVolumeKey = "sound_fx_volume";
    static constexpr const char* SignInStateKey = "sign_in_state";

    // Built-in text resources.
    static constexpr const char* LevelListResource = "LevelList";
    static constexpr const char* LicenseResource = "StandaloneLicense";

    // Texts shown by the states.
    static constexpr const char* SelectMapTitle = "Select Map";
    // The braces mark the place of one value: 12.345 gives "Time: 12.345 s".
    static constexpr const char* ElapsedTimeFormat = "Time: {} s";
    static constexpr const char* EditorLabel = "Editor";
    static constexpr const char* ReplayStop = "Stop";
    static constexpr const char* ReplayWait = "Wait...";
    static constexpr const char* ReplayShow = "Show";

    // Menu templates.
    static constexpr const char* MainMenu = "MainMenu";
    // A name handed to SpawnUI must equal that of a row in TemplateList::menuScreens, case
    // included; menuTemplate throws std::out_of_range otherwise.
    static constexpr const char* SettingsMenu = "SettingsMenu";
    static constexpr const char* LicenseDialog = "LicenseDialog";
    static constexpr const char* SelfDestructMenu = "SelfDestructMenu";
    static constexpr const char* MeltdownMenu = "MeltdownMenu";
    static constexpr const char* BasicDialog = "BasicDialog";
    static constexpr const char* ConfirmationDialog = "ConfirmationDialog";
    static constexpr const char* SingleLabelMenu = "SingleLabelMenu";
    static constexpr const char* LevelSelectMenu = "LevelSelectMenu";
    static constexpr const char* LevelSelectButton = "LevelSelectButton";
    static constexpr const char* LevelFinishedMenu = "LevelFinishedMenu";
    static constexpr const char* FloatingButton = "FloatingButton";
    static constexpr const char* ControllerHelp = "ControllerHelp";
    // The template of this name needs a ChooseSignInGUI component, which the state of the same
    // name requires on spawning.
    static constexpr const char* ChooseSignInMenu = "ChooseSignInMenu";
    static constexpr const char* SignInMenu = "SignInMenu";
    static constexpr const char* NewAccountMenu = "NewAccountMenu";
    static constexpr const char* PasswordResetMenu = "PasswordResetMenu";
    static constexpr const char* AddEmailMenu = "AddEmailMenu";
    static constexpr const char* ManageAccountMenu = "ManageAccountMenu";
    static constexpr const char* EditorMenu = "EditorMenu";
    static constexpr const char* SaveMapMenu = "SaveMapMenu";
    static constexpr const char* TopTimesMenu = "TopTimesMenu";
};

} // namespace Marblo
