/*
 * Runs two countdowns as routines that wait between steps. One shows its labels in turn and tells
 * the training flow about each number and the end; the other lowers the fill of an image once a
 * second. Starting either again cancels its running countdown first.
 */
#include "training/session/countdowns.h"

#include "engine/services/log.h"
#include "engine/services/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace training {

void GetReady::onStart() {
    gameManager = TrainingFlow::find();
    // Read before any label drifts, as it is the starting place of all four.
    originalPosition = getReady->localPosition();
}

void GetReady::startGetReady() {
    // Without this an earlier countdown would go on reporting numbers beside the new one. Being
    // cut off can leave a label visible and in motion, so each is put back, stopped and hidden
    // below.
    cancelRoutines();
    for (const auto& label : {getReady, three, two, one}) {
        label->setLocalPosition(originalPosition);
        label->require<engine::Body2D>().velocity = {};
        label->require<engine::Text>().setEnabled(false);
    }
    start(countDown());
}

// The waits add up to 2 + 1 + 1 + 1 = 5 seconds. Each number is reported as its label appears, and
// the end only after the last label is hidden.
engine::Routine GetReady::countDown() {
    const engine::Vec2 up{0, 1}, right{1, 0};
    co_await showLabel(getReady, up, 2);
    gameManager->getReadyNumber(3);
    co_await showLabel(three, -right, 1);
    gameManager->getReadyNumber(2);
    co_await showLabel(two, right, 1);
    gameManager->getReadyNumber(1);
    co_await showLabel(one, -right, 1);
    gameManager->getReadyDone();
}

engine::Routine GetReady::showLabel(engine::Handle<engine::Object> label, engine::Vec2 direction, float seconds) {
    // While this component is disabled the label stays hidden, yet the wait still runs and the
    // flow is told as usual.
    label->require<engine::Text>().setEnabled(enabled());
    label->require<engine::Body2D>().addForce(direction * static_cast<float>(force));
    co_await engine::seconds(seconds);
    label->require<engine::Text>().setEnabled(false);
}

void CircularTimer::startTimer(float time) {
    startingTime = time;
    object().require<engine::Image>().fillAmount = 1;
    cancelRoutines();
    start(countDown());
}

engine::Routine CircularTimer::countDown() {
    currCountdownValue = startingTime;
    // A start of 10 sets the fill to 1, 0.9, 0.8 and so on. A time of zero or less skips the loop,
    // so the division never meets a zero.
    while (currCountdownValue > 0) {
        engine::log::info("Countdown: " + engine::floatText(currCountdownValue));
        object().require<engine::Image>().fillAmount = currCountdownValue / startingTime;
        co_await engine::seconds(1);
        currCountdownValue -= 1;
    }
}

} // namespace training
