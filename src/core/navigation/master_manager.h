#pragma once

#include "core/body_parts.h"
#include "core/build_settings.h"
#include "core/navigation/scenes_strings.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace core {

/// What one screen leaves for the next, and the ways from one screen to another. The state lasts for the run.
class MasterManager : public engine::Component {
public:
    enum class MainMenuMode { vimoWorld, GymMode, vimoHome, vimoKids };
    enum class state { ACTIVE, SENTTOLOGIN };
    enum class difficultyEnum { EASY, MEDIUM, HARD, NA };
    enum class GameType {
        training,
        test,
        custom,
        maze,
        golf,
        agrovimo,
        eggbalance,
        eggattack,
        falldown,
        gymTraining,
        protocol,
    };

    static inline MainMenuMode mainMenuMode = MainMenuMode::vimoWorld;
    static inline bool showEndingScores = true;
    static inline bool forceUserLogin = true; ///< A local user must be signed in before a training is saved.
    static inline bool useCloudAuth = true;
    static inline bool isRunOnProTab = false; ///< The app runs on the console tablet.
    static inline bool TwoPlayerModeEnabled = false;
    static inline std::string lastScene = ScenesStrings::MainMenu; ///< Where to return after a login.
    static inline std::string developerUsername{build::developerUsername};
    static inline float lastScore = 0;
    static inline state currentState = state::ACTIVE;
    static inline BodyPartFlags selectedBodyParts{};
    static inline difficultyEnum selectedDifficulty = difficultyEnum::EASY;
    static inline GameType gameType = GameType::training; ///< What the training screen runs.
    static inline bool isAutomaticTraining = false;       ///< The gym started the training, not the user.
    /// Runs first at every return to a menu: what a workout leaves running must not reach into what follows.
    static inline void (*beforeReturnToMenu)() = nullptr;

    /// Loads the scene, in the background if `async`, and tells the analytics service where that is on.
    static void changeScene(std::string_view scene, bool async = false);
    /// Loads the scene in the background and tells nobody.
    static void ChangeSceneWithoutCloudPublish(std::string_view scene);
    /// Loads the main menu of the current mode in the background.
    static void quitToMainMenu();
    /// Follows the stored gym switch, unless the menu mode is that of another edition.
    static void setMenuModeByStoredSettings();

    void onStart() override;
};

} // namespace core
