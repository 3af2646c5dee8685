/*
 * Poses the figure for a task, either looping its stretch of the animation or holding one frame.
 * The loop is a delayed call: each run plays from the first frame and schedules the next restart
 * for when the stretch has passed. Showing another task or stopping cancels the pending restart.
 */
#include "training/session/man_anim_script.h"

#include "core/log/manager_script.h"
#include "training/figure/posture.h"

namespace training {

using core::ManagerScript;

void ManAnimScript::StartAnimation(TaskPtr shown) {
    task = std::move(shown);
    FirstVimo->setActive(task->usingFirstVimo);
    SecondVimo->setActive(task->usingSecondVimo);
    Chair->setActive(task->usingChair);
    // A task without a length, or a speed of 0, falls through to a still pose. This also keeps a
    // zero speed out of the division in `ForwardAnim`.
    if (task->framesAmount > 0 && animationSpeed > 0)
        return RestartAnim();
    StopAnim();
    if (!playFrom(task->frameNum))
        ManagerScript::logcatError("StartAnimation no animation: {}", animationName);
}

void ManAnimScript::ForwardAnim(int frameNum, int framesAmount) {
    ManagerScript::logcat("ForwardAnim");
    animator().speed = animationSpeed;
    if (!playFrom(frameNum))
        ManagerScript::logcatError("ForwardAnim no animation: {}", animationName);
    // Time per frame multiplied by the frames in the stretch: a 10 second state of 100 frames at
    // speed 2 takes 0.05 seconds a frame, so 40 frames last 2 seconds.
    const float clipTime = animator().stateLength() / animationSpeed / totalNumOfFrames *
                           static_cast<float>(framesAmount * PostureReel::framesPerAmount);
    ManagerScript::logcat("clip time: {}", clipTime);
    // Keeps a single restart pending. That restart reads the frames from `task`, so one must be
    // set, and other frames passed in here play only once.
    cancel(restart_);
    restart_ = after(clipTime, &ManAnimScript::RestartAnim);
}

void ManAnimScript::StopAnim() {
    cancel(restart_);
    animator().speed = 0;
}

engine::Animator& ManAnimScript::animator() const {
    return *engine::Handle(object().getInChildren<engine::Animator>(engine::Search::Everything));
}

// The position is a fraction of the whole animation: frame 50 of 200 starts at 0.25.
bool ManAnimScript::playFrom(int frame) {
    return animator().play(animationName, static_cast<float>(frame) / totalNumOfFrames);
}

} // namespace training
