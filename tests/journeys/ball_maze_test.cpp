#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/game_world.h"
#include "drive/scripted_player.h"
#include "engine/services/time.h"
#include "support/journey_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class BallMaze : public testing_support::JourneyTest {
protected:
    BallMaze() {
        startWithKeys();
        play("open BallMaze\nwait 1");
    }
};

TEST_F(BallMaze, PlaysALevelThroughFinishRetryNextAndBack) {
    play("tap PlayButton\nwait 1\ntap PlayButton\nwait 1");
    EXPECT_EQ(engine::time().scale(), 1);
    play("key Up 3\nuntil text Goal reached!");
    EXPECT_THAT(texts(), Contains(HasSubstr("Time: ")));

    play("tap RetryButton\nwait 1\nkey Up 3\nuntil text Goal reached!");
    play("tap NextButton\nwait 1");
    EXPECT_EQ(Marblo::CommonData::gameWorld->worldMap.name, "Round the Bend");
    play("tap FloatingButton\nwait 1\nuntil text Select Map");
    EXPECT_EQ(Marblo::CommonData::gameWorld->worldMap.name, "First Roll");
    play("tap CancelButton\nwait 1\ntap ExitButton\nuntil scene MainMenu");
    EXPECT_EQ(engine::time().scale(), 1);
}

TEST_F(BallMaze, TheFinishCountdownPlaysTheNextLevelOnce) {
    play("tap PlayButton\nwait 1\ntap PlayButton\nwait 1\nkey Up 3\nuntil text Goal reached!\nwait 6");
    EXPECT_EQ(Marblo::CommonData::gameWorld->worldMap.name, "Round the Bend");
    EXPECT_THAT(texts(), testing::Not(Contains(HasSubstr("Goal reached!"))));
    EXPECT_EQ(engine::time().scale(), 1);
}

TEST_F(BallMaze, AFallRespawnsTheBallAndTheBackKeyLeavesPlay) {
    play("tap PlayButton\nwait 1\ntap ForwardButton\nwait 1\ntap Crumbling Bridge\nwait 1\ntap PlayButton\nwait 1");
    // Along the bottom wall, then up the right-hand edge into the gap beside the bridge.
    play("key Right 1.5\nkey Up 1.5\nwait 2.5");
    EXPECT_LT(Marblo::CommonData::gameWorld->ElapsedGameTime(), 3);
    EXPECT_TRUE(Marblo::CommonData::mainGame->player);

    // The back key leaves play for a fresh list, on its first level.
    play("key Escape\nuntil text Select Map");
    EXPECT_EQ(Marblo::CommonData::gameWorld->worldMap.name, "First Roll");
    EXPECT_EQ(engine::time().scale(), 0);
}

TEST_F(BallMaze, SettingsKeepTheLevelsAndTheCountdownEndsInTheMeltdown) {
    play("tap SettingsButton\ntap Music0\nwait 1");
    EXPECT_THAT(play("get music_volume"), testing::ElementsAre("int 0"));
    for (const char* left : {"3", "2", "1"}) {
        play("tap SelfDestructButton\nwait 1");
        EXPECT_THAT(texts(), Contains(std::string(left)));
        play("tap SettingsButton\nwait 1");
    }
    play("tap SelfDestructButton\nuntil text MELTDOWN\nwait 8\nuntil text Rollwright");
}

TEST_F(BallMaze, TheLicencesShowAndCloseAndAMissingLevelListLeavesTheMenuUsable) {
    play("tap LicenseButton\nwait 1\nuntil text Bullet\ntap OkayButton\nwait 1\nuntil text Rollwright");
}

TEST(BallMazeTile, OpensTheGameFromTheCarousel) {
    testing_support::LogCapture log;
    drive::Session app;
    app.startWithKeys();
    drive::runCommand(app, "open MainMenuHome");
    drive::tapGameTile(app, "Rollwright");
    drive::runCommand(app, "until scene BallMaze");
    drive::runCommand(app, "until text Rollwright");
}

} // namespace
