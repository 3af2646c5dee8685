#pragma once

#include "engine/scene/template.h"
#include "engine/ui/control.h"
#include "records/dashboard/test_training_dashboard_manager.h"

namespace records {

/// The zoom view's list of the stored tests of one level and kind, newest first, and the dashboard of the one picked.
class StatsExamine : public engine::Component {
public:
    static constexpr const char* listDateFormat = "MMMM dd, yyyy";

    engine::Handle<engine::Object> content, noDataMessage;
    engine::Color selectedColor, unselectedColor;
    /// Has a `Button` with an `Image`, and two texts below it: the number and date, then the kind, level and score.
    engine::Template listButton;
    engine::Handle<engine::Object> scrollContent;
    engine::Handle<TestTrainingDashboardManager> dashboard;

    const training::TaskList& tasks() const { return tasks_; }
    const std::vector<engine::Handle<engine::Object>>& buttons() const { return buttons_; }
    int selectedIndex() const { return selectedIndex_; }

    /// A negative level lists every test of the user. With no foot chosen it does not filter by footing.
    void populateTasksList(int difficulty, bool dynamic, bool bothfeet, bool rightfoot, bool leftfoot);
    void chooseTaskBtn(int index);

    /// The mean score of the tasks that are not title-only; 0 when there is none.
    static float averageTasksScore(const training::TaskList& tasks);
    /// The second line of a task's button, such as "Static Easy 86%".
    static std::string describe(const training::TaskVimo& task);

private:
    void paint(int index, engine::Color color);

    training::TaskList tasks_;
    std::vector<engine::Handle<engine::Object>> buttons_;
    int selectedIndex_ = 0;
};

} // namespace records
