#pragma once

#include "engine/ui/dropdown.h"
#include "training/tasks/task_vimo.h"

namespace records {

/// Shows one stored test of the signed-in user as text, a header and then a sample a line, ready to be shared.
class RawDataStatistics : public engine::Component {
public:
    static constexpr const char* noData = "no data";

    engine::Handle<engine::Text> textField, title;
    engine::Handle<engine::Dropdown> dropdown;

    const training::TaskList& tasks() const { return tasks_; }

    void onStart() override;
    void showCurrentTaskData();
    void showCurrentUserData();
    static void exit();

    /// What the viewer shows of a task.
    static std::string taskText(const training::TaskVimo& task);

private:
    training::TaskList tasks_;
};

} // namespace records
