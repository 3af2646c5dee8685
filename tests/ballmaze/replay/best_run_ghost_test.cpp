/*
 * Checks the button that replays the best run as a ghost beside the player. The fixture loads the
 * scene, spawns the first level, pushes Gameplay and gives it a replay path; the tests then tap
 * the button and follow the state, its label and the animator object together. With run data at
 * hand the ghost plays at once, and without it the state stays at downloading.
 */
#include "ballmaze/play/gameplay.h"
#include "ballmaze/play/level_select.h"
#include "ballmaze/play/replay_animator.h"
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/game_world.h"
#include "scenes/ballmaze/ball_maze_scene.h"
#include "support/engine_test.h"

namespace Marblo {
namespace {

/// Play on the first level, with a best run to show.
class BestRunGhost : public testing_support::EngineTest {
protected:
    BestRunGhost() {
        load(scenes::buildBallMaze);
        runFrames(2);
        // The world is spawned before Gameplay is pushed, so that play begins on a finished level.
        CommonData::gameWorld->SpawnWorld(LevelMap::FromJson(readTextResource("levels/level01"), "level01"));
        CommonData::mainGame->stateManager.PushState(std::make_unique<Gameplay>());
        // Borrowed: the state manager owns the state, and the pointer holds only while that state
        // is on the stack.
        play = dynamic_cast<Gameplay*>(&CommonData::mainGame->stateManager.CurrentState());
        play->bestReplayPath = "best/First Roll";
        runFrames(2);
    }
    void tapReplayButton() { CommonData::mainGame->stateManager.HandleUIEvent(*play->dialogComponent->ReplayButton); }
    std::string label() const { return play->dialogComponent->ReplayButtonText->text; }

    Gameplay* play = nullptr;
};

TEST_F(BestRunGhost, ShowsTheRunOnceAndOffersItAgain) {
    EXPECT_EQ(play->bestReplayState, Gameplay::ReplayState::Stopped);
    EXPECT_EQ(label(), "Show");
    // Two samples, stamped 0 and 30, make a run short enough to end within the second run below.
    play->bestReplayData =
        ReplayData("First Roll", 0, {{0, {0, 0.5f, 0}, {}, {}, {}}, {30, {0, 0.5f, 3}, {}, {}, {}}}, {});
    tapReplayButton();
    EXPECT_EQ(label(), "Stop");
    ASSERT_TRUE(play->replayAnimator);
    const auto* ghost = play->replayAnimator->get<ReplayAnimator>();
    // The object alone isn't enough; it must carry the animator, which is read next.
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->animState, ReplayAnimator::AnimState::Playing);
    runSeconds(1);
    EXPECT_EQ(play->bestReplayState, Gameplay::ReplayState::Stopped) << "the end of the run stops the ghost";
    EXPECT_FALSE(play->replayAnimator);
    EXPECT_EQ(label(), "Show");
}

TEST_F(BestRunGhost, WithoutTheRunItWaitsForADownloadThatHasNoSource) {
    tapReplayButton();
    EXPECT_EQ(play->bestReplayState, Gameplay::ReplayState::Downloading);
    // Gives an answer time to arrive; since none does, the label must still ask to wait and no
    // ghost may appear.
    runSeconds(1);
    EXPECT_EQ(label(), "Wait...");
    EXPECT_FALSE(play->replayAnimator);
}

} // namespace
} // namespace Marblo
