#include "training/menus/custom_thumb.h"

#include "training/menus/custom_new_training_manager.h"

namespace training {

void CustomThumb::AddMyself() {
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
    if (optionalTaskToShow && figure)
        figure->StartAnimation(optionalTaskToShow);
}

} // namespace training
