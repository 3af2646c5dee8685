/*
 * Runs the editor in which a custom list of tasks is built, and fills the strip that the tasks are
 * picked from. A tap on a strip thumbnail reaches AddTask, and a tap on a listed one reaches
 * DeleteThumb. Both keep tasks and taskThumbs in step, so that one index means the same entry in
 * each, then lay the row out again and correct the time estimate. StartTrainingProgram hands the
 * finished list to launch.
 */
#include "training/menus/custom_new_training_manager.h"

#include "core/log/manager_script.h"
#include "core/texts/text.h"
#include "engine/ui/control.h"
#include "training/menus/launch.h"

#include <algorithm>
#include <limits>

namespace training {
namespace {

using core::ManagerScript;

engine::Area& areaOr(const engine::Handle<engine::Area>& chosen, engine::Object& fallback) {
    return chosen ? *chosen : fallback.require<engine::Area>();
}

CustomThumb& makeThumb(const engine::Template& recipe, engine::Area& parent, const TaskPtr& task) {
    auto& thumb = engine::spawn(recipe, parent.object()).require<CustomThumb>();
    thumb.optionalTaskToShow = task;
    return thumb;
}

} // namespace

void ThumbRow::layOut(const std::vector<engine::Handle<CustomThumb>>& thumbs, engine::Area& content) const {
    engine::Vec3 position = refPos;
    const engine::Vec2 size = content.size();
    // Three thumbnails with the default values make the content 30 + 100 * 3 = 330 points wide;
    // the height stays.
    content.place({0, 0, refPos.x + posJumpDist * static_cast<float>(thumbs.size()), size.y});
    for (const auto& thumb : thumbs) {
        auto& area = thumb->object().require<engine::Area>();
        area.place({position.x, position.y, area.size().x, area.size().y});
        position.x += posJumpDist;
    }
}

void CustomNewTrainingManager::onStart() {
    tasks.clear();
    taskThumbs.clear();
    // Kept because layOut puts refPos back to this value each time.
    refPosStarting = refPos;
    layOut();
}

// A task of 30 seconds with a 4 second voice clip counts as 4 + 30 + 8 = 42 seconds by default.
float CustomNewTrainingManager::secondsOf(const TaskVimo& task) const {
    const float voice = soundsLibrary ? soundsLibrary->GetTaskAudioClip(task).length() : 0;
    return voice + static_cast<float>(task.time) + taskAddedTimeForAnim;
}

void CustomNewTrainingManager::AddTask(const TaskPtr& task) {
    ManagerScript::logcat("add task: {}", task->taskName);
    tasks.push_back(task);
    CustomThumb& thumb = makeThumb(thumbnailTemplate, content(), task);
    thumb.myIndex = static_cast<int>(taskThumbs.size());
    taskThumbs.emplace_back(thumb);
    layOut();
    // The row was laid out just before, so the content already has its new width when the view
    // scrolls to the end.
    if (listView)
        listView->scrollTo(std::numeric_limits<float>::max());
    if (timePreview)
        timePreview->addTaskTime(secondsOf(*task));
}

void CustomNewTrainingManager::DeleteThumb(const CustomThumb& thumb) {
    // Searches by address and not by myIndex, which goes out of date once an earlier thumbnail is
    // removed.
    const auto found = std::ranges::find_if(taskThumbs, [&](const auto& each) { return each.get() == &thumb; });
    if (found == taskThumbs.end())
        return;
    const auto index = static_cast<std::size_t>(found - taskThumbs.begin());
    ManagerScript::logcat("remove index: {}", index);
    thumb.object().destroy();
    // Has to read the task before it is erased, to take off what AddTask put on for it.
    if (timePreview)
        timePreview->reductTaskTime(secondsOf(*tasks[index]));
    tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(index));
    taskThumbs.erase(found);
    layOut();
}

void CustomNewTrainingManager::StartTrainingProgram() const {
    if (tasks.empty())
        return;
    SetTestTrainingTaskTitles::set("OwnList", {});
    launch(core::MasterManager::GameType::custom, tasks);
}

engine::Area& CustomNewTrainingManager::content() const {
    return areaOr(listContent, object());
}

// Places the whole row anew, which closes the gap after a removal, and lets the start button work
// only while there are tasks.
void CustomNewTrainingManager::layOut() {
    refPos = refPosStarting;
    ThumbRow{refPos, posJumpDist}.layOut(taskThumbs, content());
    if (startBtn)
        if (auto* button = startBtn->get<engine::Button>())
            button->interactable = !tasks.empty();
    if (emptyNote)
        emptyNote->setActive(tasks.empty());
}

// Each flag admits one footing; a task with any other footing is not shown.
bool PopulateTaskScroll::shows(TaskVimo::footingOptions footing) const {
    using Footing = TaskVimo::footingOptions;
    return (footing == Footing::bothFeet && bothlegs) || (footing == Footing::leftFoot && leftleg) ||
           (footing == Footing::rightFoot && rightleg);
}

void PopulateTaskScroll::onStart() {
    engine::Area& strip = areaOr(content, object());
    for (const TaskPtr& task : tasksLibrary->tasksLibrary) {
        // Entries that are only titles are left out, since a tap would otherwise add them to the
        // list.
        if (!task->onlyTitle && shows(task->footing))
            taskThumbs.emplace_back(makeThumb(thumbnailTemplate, strip, task));
    }
    ThumbRow{refPos, posJumpDist}.layOut(taskThumbs, strip);
}

} // namespace training
