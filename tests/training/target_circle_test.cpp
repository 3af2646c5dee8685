/*
 * Runs the target circle in four of its movement modes, stops the game's time for 60 frames and
 * checks that the circle stays where it was and later moves on.
 */
#include "engine/services/time.h"
#include "support/engine_test.h"
#include "training/session/circle_animation.h"
#include "training/session/player_controller.h"

namespace {

using namespace testing;
using Mode = training::TaskVimo::circleMode;

class TargetCircle : public testing_support::EngineTest {
protected:
    TargetCircle() {
        circle = &create("Circle").add<training::circleAnimation>();
        runFrames();
        // A static flag, so a lock left by an earlier test would otherwise carry over.
        training::PlayerController::lockBall = false;
    }

    training::circleAnimation* circle = nullptr;
};

// Its easings count frames, not seconds, so without a guard a paused circle would glide on towards its goal.
TEST_F(TargetCircle, StandsStillWhileTheGameIsPaused) {
    for (const Mode mode : {Mode::MoveLeftRight, Mode::MoveCircles, Mode::MoveLemniscate, Mode::StaticLeft}) {
        circle->ActivateCircle(mode, 0);
        runSeconds(1.3);
        engine::time().setScale(0);
        // Copied by value after time has stopped, so it stays fixed whatever the object does.
        const engine::Vec3 paused = circle->object().localPosition();
        runFrames(60);
        EXPECT_EQ(circle->object().localPosition(), paused) << nameOf(mode, training::circleModeNames);
        engine::time().setScale(1);
        runFrames(10);
        // Without this check a circle that never moves would pass as well.
        EXPECT_NE(circle->object().localPosition(), paused) << nameOf(mode, training::circleModeNames) << " goes on";
    }
}

} // namespace
