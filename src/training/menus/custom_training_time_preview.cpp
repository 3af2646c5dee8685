/*
 * Keeps a running total and rewrites the text after each change; a removal has to pass the same
 * seconds as the addition did for the total to come out right.
 */
#include "training/menus/custom_training_time_preview.h"

#include "core/texts/text.h"
#include "training/session/total_progress_scaler.h"

namespace training {

void CustomTrainingTimePreview::addTaskTime(float seconds) {
    trainingTimeEstimate += seconds;
    showTime();
}

void CustomTrainingTimePreview::reductTaskTime(float seconds) {
    trainingTimeEstimate -= seconds;
    showTime();
}

void CustomTrainingTimePreview::showTime() {
    if (timeText)
        timeText->text = core::text("WorkoutTime") + ": " + TotalProgressScaler::secondsToString(trainingTimeEstimate);
}

} // namespace training
