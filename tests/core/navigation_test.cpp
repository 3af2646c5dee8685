/*
 * Checks which menu scene MasterManager returns to, how its menu mode relates to the stored
 * settings, and which objects the DestroyIf components leave in place. The deciding state lives in
 * statics and in the stored settings, so the tests set it before they call or run frames.
 */
#include "core/navigation/repository_manager.h"
#include "core/navigation/visibility_switches.h"
#include "core/settings/settings_manager.h"
#include "engine/services/settings.h"
#include "support/engine_test.h"

namespace {

using core::MasterManager;
using Navigation = testing_support::EngineTest;

// The rows show what outranks what: two players win over the gym switch, and that switch leads to
// gymMenu in view mode 1 but not in mode 0. In mode 2 the scene being left decides as well.
TEST_F(Navigation, TheMainMenuDependsOnTheModes) {
    const struct {
        int viewMode, gym;
        bool twoPlayers;
        const char *from, *to;
    } cases[]{
        {1, 1, true, "Golf", "Player2Games"},
        {0, 1, false, "Golf", "MainMenu"},
        {1, 1, false, "Golf", "gymMenu"},
        {1, 0, false, "Golf", "MainMenuHome"},
        {2, 0, false, "SettingsNew", "MainMenuKids"},
        {2, 0, false, "Golf", "KidsGameScreen"},
    };
    const auto empty = [](engine::Scene&) {};
    for (const auto& [viewMode, gym, twoPlayers, from, to] : cases) {
        // The target is registered as an empty scene first, so that it can be loaded by name.
        app.scenes.add(to, empty);
        load(empty, from);
        core::RepositoryManager::currentViewMode() = viewMode;
        engine::settings().setInt("isGymMode", gym);
        MasterManager::TwoPlayerModeEnabled = twoPlayers;
        MasterManager::quitToMainMenu();
        runFrames(2);
        EXPECT_EQ(engine::activeScene().name(), to);
    }
}

TEST_F(Navigation, AnotherEditionsMenuModeIgnoresTheGymSwitch) {
    MasterManager::mainMenuMode = MasterManager::MainMenuMode::vimoKids;
    create().add<core::SettingsManager>().toggleGymMode();
    EXPECT_FALSE(engine::settings().contains("isGymMode"));
    engine::settings().setInt("isGymMode", 1);
    MasterManager::setMenuModeByStoredSettings();
    EXPECT_EQ(MasterManager::mainMenuMode, MasterManager::MainMenuMode::vimoKids);
}

TEST_F(Navigation, AnUnknownViewModeCountsAsPro) {
    engine::settings().setInt("PREF_VIEW_MODE", 7);
    EXPECT_TRUE(core::RepositoryManager::IsViewModeIsVimoPro());
}

TEST_F(Navigation, SwitchesKeepWhatBelongsToThisEditionAndMode) {
    MasterManager::isAutomaticTraining = true;
    create("pro").add<core::DestroyIfNotPro>();
    // The flag turns the rule round, so this object goes where "pro" stays.
    create("not pro").add<core::DestroyIfNotPro>().destroyIfIsPro = true;
    create("kids").add<core::DestroyIfNotKids>();
    create("gym").add<core::DestroyIfNotGym>();
    create("one player").add<core::DestroyIf2Players>();
    create("two players").add<core::DestroyIfNot2Players>();
    runFrames();
    std::vector<std::string> left;
    for (const engine::Object* object : engine::allObjects())
        left.push_back(object->name);
    EXPECT_THAT(left, testing::ElementsAre("pro", "gym", "one player"));
}

} // namespace
