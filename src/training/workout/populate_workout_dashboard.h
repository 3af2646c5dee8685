#pragma once

#include "core/ui/hide_show_go.h"
#include "core/ui/ui_gradient.h"
#include "engine/ui/bar_graph.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "training/workout/workout_time_calculations.h"

namespace training {

/// Fills the workout dashboard: the total, the week against its goal, and three graphs.
class PopulateWorkoutDashboard : public engine::Component {
public:
    struct Graph {
        engine::Handle<engine::BarGraph> bars;
        std::vector<engine::Handle<engine::Text>> labels; ///< One a bar.
    };

    engine::Handle<engine::Text> totalText, thisWeekText, goalText;
    engine::Handle<engine::Image> goalSlider; ///< Its `fillAmount` shows the share of the goal.
    engine::Handle<core::UIGradient> goalGradient;
    engine::Handle<engine::Image> goalEnd;
    engine::Handle<engine::Object> goalReached, goalNotReached;
    Graph weekly, monthly, yearly;
    engine::Handle<core::HideShowGO> monthlyElements, yearlyElements;
    engine::Handle<engine::Object> whileLoading, onceLoaded, ifNoWorkouts;

    /// What a menu's Activity button does: the dashboard, unless somebody has to sign in first.
    static void open();

    void DataIsReady();

    void onStart() override;

private:
    void showGoal(std::chrono::seconds thisWeek);

    std::optional<WorkoutTimeCalculations> calculations_;
};

} // namespace training
