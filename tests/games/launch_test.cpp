/*
 * These tests follow a launch from its values to the settings store and from a carousel tile to
 * the next scene. A LaunchSettings writes the fields it carries, while a motion tile passes its
 * scene on through VimoConfigManager and leaves the settings untouched. The last test drags the
 * carousel far both ways and counts the tiles in view.
 */
#include "engine/scene/scenes.h"
#include "engine/services/settings.h"
#include "games/launch/game_panel.h"
#include "input/motion/vimo_config_manager.h"
#include "support/journey_test.h"

namespace {

using engine::settings;
using LaunchTest = testing_support::JourneyTest;

TEST_F(LaunchTest, ALaunchWritesOnlyTheValuesThatItCarries) {
    settings().setInt("level", 4);
    settings().setFloat("score", 9);
    const auto before = settings().values();
    core::LaunchSettings{}.store();
    EXPECT_EQ(settings().values(), before);

    // Zero counts as a carried value, unlike an absent field. The single time is written under
    // four keys, replacing the score of 9, and the default of -1 in the reads below tells a stored
    // 0 from a missing key.
    core::LaunchSettings{.difficulty = 0, .time = 0}.store();
    EXPECT_EQ(settings().getInt("level"), 4);
    EXPECT_EQ(settings().getInt("difficulty", -1), 0);
    EXPECT_FALSE(settings().contains("sensitivity"));
    for (const char* key : {"timer", "totaltime", "leveltime", "score"})
        EXPECT_EQ(settings().getFloat(key, -1), 0) << key;
}

TEST_F(LaunchTest, AMotionTileRecordsItsSceneAndStoresNothing) {
    startWithKeys();
    // An empty scene under this name gives the click somewhere to go.
    engine::scenes().add("MotionGamesMenu", [](engine::Scene&) {});
    app.open("KidsGameScreen");
    auto& carousel = *engine::find<games::GamePanelManger>();
    auto& tile = *engine::spawn(carousel.tile, carousel.object()).getInChildren<games::GamePanel>();
    tile.SetPanelValues({"Ice", "Ice", "Golf", "games/cup", true, {.level = 3}});

    tile.btn->click();
    app.runFrames(2);

    EXPECT_EQ(scene(), "MotionGamesMenu");
    EXPECT_EQ(input::VimoConfigManager::Instance->CurrentConfig.AppConfig.GameScene, "Ice");
    EXPECT_FALSE(settings().contains("level"));
}

TEST_F(LaunchTest, TheCarouselNeverRunsOutInEitherDirection) {
    startWithKeys();
    app.open("KidsGameScreen");
    const auto& carousel = *engine::find<games::GamePanelManger>();
    const auto tilesInView = [] {
        return std::ranges::count_if(engine::findAll<games::GamePanel>(), [](const games::GamePanel* tile) {
            return std::abs(tile->object().position().x) < 11;
        });
    };

    for (const float side : {1.0f, -1.0f}) {
        // The first pass drags right until the panel is three chunks past zero. The second drags
        // left from there to three chunks on the other side, so it covers twice the distance.
        while (side * carousel.panel->anchoredPosition().x < 3 * carousel.chunckWidth) {
            const float before = carousel.panel->anchoredPosition().x;
            app.drag({640 - side * 500, 400}, {640 + side * 500, 400});
            app.wait(1);
            ASSERT_GT(side * (carousel.panel->anchoredPosition().x - before), 900);
            ASSERT_EQ(tilesInView(), 5);
        }
    }
}

} // namespace
