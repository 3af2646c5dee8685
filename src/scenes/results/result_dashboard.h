#pragma once

#include "records/dashboard/test_training_dashboard_manager.h"
#include "scenes/kit/kit.h"

namespace scenes {

struct ResultDashboard {
    records::TestTrainingDashboardManager& manager;
    engine::Text& title;
    /// The strip down the left, which a report leaves out. It has the total score and the user, and is free above
    /// y = 120 and below y = 340.
    engine::Object& sidebar;
    /// A column at the foot of the sidebar, with room for four buttons.
    engine::Object& buttons;
    /// These two take the same room, so one at most may be active. A single task's views are at first.
    engine::Object& testViews;
    engine::Object& trainingViews;
};

/// Covers a parent of the screen's size with the dashboard of a task or a training. It brings no buttons.
ResultDashboard resultDashboard(engine::Object& parent, kit::Words title);

} // namespace scenes
