#pragma once

#include "scenes/results/result_dashboard.h"

namespace scenes {

/// Where the dashboard's cards lie on the screen. Reports cut the route and the graph out of a picture of it.
namespace dashboardPlaces {
inline constexpr kit::Place square{304, 160, 352, 344};
inline constexpr kit::Place upperLeft{680, 160, 272, 160};
inline constexpr kit::Place upperRight{976, 160, 272, 160};
inline constexpr kit::Place lowerLeft{680, 344, 272, 160};
inline constexpr kit::Place lowerRight{976, 344, 272, 160};
inline constexpr kit::Place strip{304, 520, 944, 176};
} // namespace dashboardPlaces

/// The picture and the colour that stand for a footing, here and in the menus.
inline constexpr std::array footingIcons{"icons/feet_both", "icons/feet_right", "icons/feet_left"};
inline constexpr std::array footingColors{kit::theme::accent, kit::theme::series, kit::theme::highlight};

records::DashboardRect& dashboardTile(engine::Object& parent, kit::Words caption, kit::Place place);
/// The board's range, the target circle and the ball's route, in a square place.
records::ExamineTraceRoute& routeView(engine::Object& parent, kit::Place place);

void addTestViews(engine::Object& parent, records::TestTrainingDashboardManager& manager);
void addTrainingViews(engine::Object& parent, records::TestTrainingDashboardManager& manager);

} // namespace scenes
