/*
 * Gives scenes compile-time names, so that callers such as StartupManager and SettingsManager pass
 * a constant to MasterManager::changeScene and a misspelt identifier fails to compile. The struct
 * keeps no state. The text reaches the loader, not the identifier, and the two differ in several
 * places, so a text may change only together with the scene it names.
 */
#pragma once

namespace core {

/// The names of the scenes that code loads.
struct ScenesStrings {
    // MasterManager::lastScene starts as a copy of this. As a compile-time constant it has its
    // value before that string is built, whatever order the translation units initialise in.
    static constexpr const char* MainMenu = "MainMenu";
    static constexpr const char* GymMenu = "gymMenu";
    static constexpr const char* vimoHome = "MainMenuHome";
    static constexpr const char* vimoKids = "MainMenuKids";
    static constexpr const char* vimoKidsGamesList = "KidsGameScreen";
    static constexpr const char* TrainingGame = "TrainingGame";
    // The identifier and the text differ here, so searching the scenes for the identifier alone
    // misleads.
    static constexpr const char* Settings = "SettingsNew";
    static constexpr const char* SettingsAdvanced = "SettingsAdvanced";
    static constexpr const char* GymStart = "GymStart";
    static constexpr const char* GymModeBroker = "GymModeBroker";
    static constexpr const char* GymScoreScreen = "GymScoreScreen";
    static constexpr const char* Admin = "Admin";
    static constexpr const char* SensorCheckup = "SensorCheckup";
    static constexpr const char* Startup = "Startup";
    static constexpr const char* Language = "Language";
    static constexpr const char* WelcomeScreen = "WelcomeScreen";
    static constexpr const char* ConnectingScreen = "ConnectingScreen";
    static constexpr const char* ModeSelection = "ModeSelection";
    static constexpr const char* Practice = "Practice";
    // Has the same text as Player2Games below, so both load one scene and must change together.
    // Code that compares scene names cannot tell which constant was used.
    static constexpr const char* TwoPlayersMenu = "Player2Games";
    static constexpr const char* Crop = "Crop";
    static constexpr const char* Golf = "Golf";
    static constexpr const char* Golf2players = "Golf2Players";
    static constexpr const char* GolfLevelSelect = "GolfLevelSelect";
    static constexpr const char* GolfCountdown = "GolfCountdown";
    static constexpr const char* GolfWellDone = "GolfWellDone";
    static constexpr const char* GolfGameOver = "GolfGameOver";
    static constexpr const char* IceAdventure = "IceAdventure";
    static constexpr const char* Pipe = "Pipe";
    static constexpr const char* Pipe2Players = "Pipe2Players";
    static constexpr const char* CustomTraining = "CustomTraining";
    static constexpr const char* CustomMenu = "CustomMenu";
    static constexpr const char* CustomTrainingLowFunction = "CustomTrainingLowFunction";
    static constexpr const char* Protocols = "Protocols";
    static constexpr const char* Login = "Login";
    static constexpr const char* CloudLogin = "CloudLogin";
    static constexpr const char* NotSupported = "NotSupported";
    static constexpr const char* NotPro = "NotPro";
    static constexpr const char* Statistics = "Stats";
    static constexpr const char* Player2Games = "Player2Games";
    static constexpr const char* MotionGamesMenu = "MotionGamesMenu";
    static constexpr const char* Dashboard = "Dashboard";
    static constexpr const char* LaneRunner = "LaneRunner";
};

} // namespace core
