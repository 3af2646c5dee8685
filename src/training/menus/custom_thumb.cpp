/*
 * Fills a thumbnail from its task and handles the tap on it. Where the thumbnail sits decides
 * both: under a PopulateTaskScroll it adds its task to the editor, and under a
 * CustomNewTrainingManager it has itself deleted.
 */
#include "training/menus/custom_thumb.h"

#include "core/texts/text.h"
#include "training/menus/custom_new_training_manager.h"

namespace training {

void CustomThumb::AddMyself() {
    // The task added is the one the figure holds, so a figure without a task makes the tap do
    // nothing.
    if (!figure || !figure->task)
        return;
    if (const auto* strip = object().getInParents<PopulateTaskScroll>()) {
        if (strip->customTrainingManager)
            strip->customTrainingManager->AddTask(figure->task);
    } else if (auto* editor = object().getInParents<CustomNewTrainingManager>()) {
        editor->DeleteThumb(*this);
    }
}

void CustomThumb::showTask() {
    if (!optionalTaskToShow)
        return;
    const TaskVimo& task = *optionalTaskToShow;
    if (figure)
        figure->StartAnimation(optionalTaskToShow);
    if (title)
        title->text = core::text(task.titleKey());
    if (facts)
        facts->text = core::text("TaskSummary", core::text(nameOf(task.Difficulty, difficultyNames)), task.time);
    // Anywhere outside a strip counts as the list.
    const bool inStrip = object().getInParents<PopulateTaskScroll>() != nullptr;
    if (addMark)
        addMark->setActive(inStrip);
    if (removeMark)
        removeMark->setActive(!inStrip);
}

} // namespace training
