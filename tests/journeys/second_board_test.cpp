/*
 * Takes two-player mode through its states: refused without a second board, switched on once one
 * is found, reconnected after a drop, and switched off on the way back to the main menu.
 */
#include "core/navigation/master_manager.h"
#include "support/journey_test.h"

namespace {

using SecondBoardTest = testing_support::JourneyTest;

TEST_F(SecondBoardTest, ItIsAskedForFoundLostAndConnectedAgain) {
    startWithBoard();
    play("tap Games\nwait 1\ntap TwoPlayers");
    EXPECT_TRUE(app.shows("No second board found"));

    play("board ViMo_s2\nwait 5\ntap TwoPlayers\nuntil scene Player2Games\nwait 0.5");
    EXPECT_TRUE(core::MasterManager::TwoPlayerModeEnabled);

    play("drop 1\nuntil text is not connected\nwait 1\ntap SecondBoardReconnect\nuntil text Both boards\nwait 1");
    play("tap Back\nuntil scene MainMenu");
    EXPECT_FALSE(core::MasterManager::TwoPlayerModeEnabled);
}

} // namespace
