#pragma once

#include "engine/ui/text.h"
#include "training/session/man_anim_script.h"
#include "training/session/slide_animation.h"

namespace training {

/// The task panel: the figure with the task's name, and the instruction as a subtitle. Its object is a sliding panel.
class TaskManager : public engine::Component {
public:
    engine::Handle<SlideAnimation> taskText; ///< The subtitle panel, with a text below it.
    engine::Handle<ManAnimScript> manAnim;
    engine::Handle<engine::Text> title, hint;
    engine::Handle<engine::Text> position, duration; ///< Which of the queue's tasks is next, and how long it lasts.

    void insertTask(const TaskPtr& task);
    void removeSubtitles() { taskText->AnimateOut(); }
    void removeCurrentTask() { object().require<SlideAnimation>().AnimateOut(); }
};

} // namespace training
