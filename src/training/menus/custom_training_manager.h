#pragma once

#include "engine/ui/dropdown.h"
#include "training/tasks/tasks_library.h"

namespace training {

/// The list editor with one drop-down for each place in the queue. Its list is played as a test, so it can be saved.
class CustomTrainingManager : public engine::Component {
public:
    std::vector<engine::Handle<engine::Dropdown>> taskSelector;
    engine::Handle<TasksLibrary> taskLibrary;
    TaskList suggestion; ///< Tasks of the library that the drop-downs show at first.

    void playTraining() const;

    void onStart() override;
};

} // namespace training
