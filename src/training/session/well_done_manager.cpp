/*
 * Slides the praise panel in or out and, on the way in, picks the compliment for the score, shows
 * and speaks it, and passes the score on through a signal.
 */
#include "training/session/well_done_manager.h"

#include "core/log/manager_script.h"
#include "core/texts/text.h"
#include "engine/audio/audio_source.h"
#include "training/session/slide_animation.h"

namespace training {

void WellDoneManager::wellDone(bool in, float score) {
    core::ManagerScript::logcat(in ? "WellDone In" : "WellDone Out");
    for (SlideAnimation* part : object().getAllInChildren<SlideAnimation>())
        in ? part->AnimateIn() : part->AnimateOut();
    if (in)
        setCompliment(score);
}

const Compliment& WellDoneManager::complimentFor(float score) const {
    const Compliment* earned = &compliments.at(0);
    // The last match wins, so the list must rise by complimentsMinBar: with bars 0, 60 and 85, a
    // score of 70 gets the second. An empty list throws at at(0) above.
    for (const Compliment& compliment : compliments)
        if (static_cast<float>(compliment.complimentsMinBar) <= score)
            earned = &compliment;
    return *earned;
}

void WellDoneManager::setCompliment(float score) {
    const Compliment& compliment = complimentFor(score);
    wellDontText->text = core::text(compliment.complimentsTextKey);
    object().require<engine::AudioSource>().playOneShot(soundsLibrary->getAudioClip(compliment.complimentsAudioNum));
    if (scoreText)
        scoreText->text = fmt::format("{}: {}%", core::text("Score"), score);
    scored.emit(score);
}

} // namespace training
