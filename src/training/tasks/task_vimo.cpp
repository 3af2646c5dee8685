/*
 * Picks a task's voice clip, builds its text key and makes unplayed copies of it.
 */
#include "training/tasks/task_vimo.h"

#include "core/texts/localization_manager.h"

namespace training {

engine::AudioClip TaskVimo::GetAudioClip(std::size_t lang) const {
    if (lang >= audio.size())
        return {};
    // The check above also means that the list is not empty, so front() exists.
    return audio[lang].exists() ? audio[lang] : audio.front();
}

std::string TaskVimo::instructionKey() const {
    return core::LocalizationManager::posDescPrefix + DescriptionKey;
}

void TaskVimo::clearResults() {
    taskFinishd = false;
    finishedScore = 0;
    exitedBoundery = 0;
    xyTimes.clear();
    // Text left here would keep fixTaskData from writing the new trace.
    xyTimesString.clear();
    actionTime = {};
}

TaskPtr TaskVimo::copy() const {
    auto task = std::make_shared<TaskVimo>(*this);
    task->clearResults();
    return task;
}

} // namespace training
