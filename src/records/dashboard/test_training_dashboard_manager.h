#pragma once

#include "core/navigation/master_manager.h"
#include "records/dashboard/dashboard_tiles.h"
#include "records/dashboard/test_training_graph_draw.h"
#include "records/dashboard/trace_analysis.h"

namespace records {

/// Fills a result dashboard. The route, quarters, distance, graph and icon are left as they are while inactive, so
/// show them first.
class TestTrainingDashboardManager : public engine::Component {
public:
    /// Text keys for the kind and the level of what was launched. With none, the tasks speak for themselves.
    static inline std::optional<std::string> chosenTaskType, chosenTaskLevel;

    engine::Handle<ExamineTraceRoute> route;
    engine::Handle<CalculateQuartersStat> quarters;
    engine::Handle<TestTrainingGraphDraw> graph;
    engine::Handle<DashFootingIcon> footingIcon;
    engine::Handle<DashboardRect> score, dateTime, username, difficulty, taskType, taskDistance, rightLeg, leftLeg,
        bothLeg, dashFooting;
    /// With the scored tasks of a whole training, for views that show them one by one.
    engine::Signal<const training::TaskList&> trainingShown;

    void ShowSingleTaskData(const training::TaskVimo& task);
    /// `tasks` is not empty. The time is in seconds, the score in per cent.
    void ShowMultipleTaskData(const training::TaskList& tasks, core::MasterManager::difficultyEnum difficultyE,
                              float totalTasksTime, float totalScore);

private:
    void showTraceViews(const training::TaskVimo& task);
    void showLevel(int level);
    void showType(std::string_view ownKey);
};

/// The mean score of the tasks on that footing; 0 without any.
float meanScore(const training::TaskList& tasks, training::TaskVimo::footingOptions footing);

} // namespace records
