#pragma once

#include "engine/animation/animator.h"
#include "training/tasks/task_vimo.h"

namespace training {

/// Makes the posture figure show a task: its equipment, and its stretch of the animation over and over.
class ManAnimScript : public engine::Component {
public:
    float totalNumOfFrames = 1;
    std::string animationName;
    float animationSpeed = 1; ///< 0 keeps every task still, as a thumbnail wants.
    engine::Handle<engine::Object> FirstVimo, SecondVimo, Chair;
    TaskPtr task;

    void StartAnimation(TaskPtr shown);
    void ForwardAnim(int frameNum, int framesAmount);
    void RestartAnim() { ForwardAnim(task->frameNum, task->framesAmount); }
    /// Plays the whole animation from its start.
    void ReverseAnim() { animator().play(animationName); }
    void StopAnim();

private:
    engine::Animator& animator() const;
    bool playFrom(int frame);

    engine::TaskId restart_{};
};

} // namespace training
