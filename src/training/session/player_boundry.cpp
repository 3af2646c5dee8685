/*
 * Turns trigger contacts between the ball and the target circle into a border colour, an exit
 * count and an alarm. Enter silences the alarm, stay marks the ball as on target, and exit
 * reverses both. `Timer::onStep` reads the static `onTarget` to add up the time off target.
 */
#include "training/session/player_boundry.h"

#include "core/log/manager_script.h"
#include "engine/physics/collider_2d.h"
#include "training/session/training_flow.h"

namespace training {
namespace {

bool isCircle(const engine::Collider2D& collider) {
    return collider.object().tag == tags::circle;
}

} // namespace

void PlayerBoundry::onTriggerEnter(engine::Collider2D& other) {
    if (isCircle(other) && !mute)
        audios->stop();
}

void PlayerBoundry::onTriggerStay(engine::Collider2D& other) {
    if (!isCircle(other))
        return;
    Border->color = inTargetColor;
    onTarget = true;
}

void PlayerBoundry::onTriggerExit(engine::Collider2D& other) {
    if (!isCircle(other))
        return;
    Border->color = outOfTargetColor;
    outOfBoundryCounterText->text = std::to_string(++outOfBoundryCounter);
    onTarget = false;
    core::ManagerScript::logcat("{}", TrainingFlow::currentTaskNum);
    // With no current task the screen's counter still goes up, but no task gets the exit.
    if (const TaskPtr task = TrainingFlow::currentTask()) {
        ++task->exitedBoundery;
        core::ManagerScript::logcat("exited");
    }
    if (!mute)
        audios->play();
}

void SoundMuteBtn::setOn() {
    state = true;
    boundary->muteBtn(false);
}

void SoundMuteBtn::setOff() {
    state = false;
    boundary->muteBtn(true);
    // `mute` stops nothing by itself, and a muted boundary no longer silences the alarm on enter,
    // so a sounding one must be stopped here.
    object().require<engine::AudioSource>().stop();
}

} // namespace training
