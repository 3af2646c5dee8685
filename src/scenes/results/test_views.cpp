/*
 * Builds the views of a single task: the ball's route with the quarters' figures around it, the
 * position and distance tiles and the graph over time. addTestViews() places them on cards and
 * hands each to the manager, which is how they get their data. Colours matter beyond the screen:
 * the report export turns images in theme::control or theme::line grey and leaves other image
 * colours alone, so axes and tracks should keep to those two.
 */
#include "scenes/results/dashboard_views.h"

namespace scenes {
namespace {

using engine::Object;
namespace theme = kit::theme;
namespace type = kit::type;

/// The training screen's target circles, as shares of the board's range, from easy to hard.
constexpr std::array targetShares{0.5f, 0.38f, 0.27f};

// A box whose corner radius is half its width is a circle, provided the parent is square. The
// outline leaves its middle open.
engine::Image& ring(Object& parent, engine::Color color, float width) {
    const kit::Place whole = kit::inside(parent);
    auto& image = kit::box(parent, color, whole, whole.width / 2);
    image.outline = width;
    return image;
}

// The quarters run clockwise from the top right: q1 top right, q2 bottom right, q3 bottom left, q4
// top left. The right-hand figures end at 268 + 64 = 332, which leaves 20 of the card's 352, as on
// the left.
records::CalculateQuartersStat& quartersView(Object& card) {
    Object& view = kit::holder(card, "Quarters");
    const kit::Type figure{type::small.style, theme::text};
    constexpr float left = 20, right = 268, top = 16, bottom = 300, width = 64, height = 28;
    auto& quarters = view.add<records::CalculateQuartersStat>();
    quarters.q1Text = kit::text(view, {}, figure.right(), {right, top, width, height});
    quarters.q2Text = kit::text(view, {}, figure.right(), {right, bottom, width, height});
    quarters.q3Text = kit::text(view, {}, figure, {left, bottom, width, height});
    quarters.q4Text = kit::text(view, {}, figure, {left, top, width, height});
    return quarters;
}

records::TestTrainingGraphDraw& graphView(Object& card) {
    constexpr kit::Place plot{68, 18, 824, 116};
    constexpr int intervals = 5;
    auto& draw = card.add<records::TestTrainingGraphDraw>();
    draw.xColor = theme::series;
    draw.yColor = theme::danger;
    kit::text(card, kit::literal("X"), type::label.in(draw.xColor), {22, 42, 30, 32});
    kit::text(card, kit::literal("Y"), type::label.in(draw.yColor), {22, 78, 30, 32});
    // Five intervals need six lines, hence the <=. They stand 824 / 5 = 164.8 apart, the first at
    // 68 and the last at 892.
    for (int i = 0; i <= intervals; ++i) {
        const float x = plot.x + plot.width * static_cast<float>(i) / intervals;
        kit::box(card, theme::control, {x - 0.5f, plot.y, 1, plot.height});
        // The ends stay inside the part of the strip that reports cut out.
        const kit::Type label = i == intervals ? type::small.right() : type::small.centred();
        // Inner labels are 64 wide and start 32 before their line, so they are centred on it. The
        // first starts at 48 instead of 36, and the last ends at 836 + 64 = 900 instead of 924.
        const float left = i == 0 ? x - 20 : i == intervals ? x - 56 : x - 32;
        draw.timeLabels.emplace_back(kit::text(card, {}, label, {left, 140, 64, 28}));
    }
    kit::box(card, theme::line, {plot.x, plot.y + plot.height / 2 - 1, plot.width, 2});
    // Added after the grid, so that the curves are drawn over it.
    draw.graph = kit::holder(card, "Graph", plot).add<records::LineGraph>();
    return draw;
}

records::DashFootingIcon& footingIcon(Object& card) {
    Object& view = kit::holder(card, "FootingIcon", {200, 18, 52, 52});
    auto& icon = view.add<records::DashFootingIcon>();
    // The pictures lie on top of one another, all hidden, and are stored by footing. The icon and
    // colour arrays have to keep that same order.
    for (std::size_t footing = 0; footing < training::footingCount; ++footing) {
        Object& feet = kit::picture(view, footingIcons[footing], kit::inside(view), footingColors[footing]).object();
        feet.setActive(false);
        icon.icons.emplace_back(feet);
    }
    return icon;
}

} // namespace

// Only the width is read, so the place has to be square for the axes to cross in the middle.
records::ExamineTraceRoute& routeView(Object& parent, kit::Place place) {
    const float size = place.width;
    Object& view = kit::holder(parent, "Route", place);
    kit::box(view, theme::control, {0, size / 2 - 1, size, 2});
    kit::box(view, theme::control, {size / 2 - 1, 0, 2, size});
    ring(view, theme::line, 2);
    // Starts at the full size of the view and gets its real size when sizeChosen fires.
    const engine::Handle target = ring(view, theme::accent, 3).area();

    auto& route = view.add<records::ExamineTraceRoute>();
    route.routeColor = theme::highlight;
    route.routeWidth = 2.5f;
    route.line = kit::holder(view, "RouteLine").add<records::RouteLine>();
    // Keeps the circle centred and sets its diameter: in a view of 304, level 0 gives 152, level 1
    // about 116 and level 2 about 82. at() throws for a level outside 0 to 2.
    route.sizeChosen.add([target, size](int level) {
        target->pin({0.5f, 0.5f}, {}, engine::Vec2(size * targetShares.at(static_cast<std::size_t>(level))));
    });
    return route;
}

void addTestViews(Object& parent, records::TestTrainingDashboardManager& manager) {
    Object& square = kit::card(parent, dashboardPlaces::square);
    manager.route = routeView(square, {24, 24, 304, 304});
    manager.quarters = quartersView(square);
    manager.dashFooting = dashboardTile(parent, "Position", dashboardPlaces::lowerLeft);
    // Needs the position tile from the step before, because the icon goes into that tile's card.
    manager.footingIcon = footingIcon(*manager.dashFooting->object().parent());
    manager.taskDistance = dashboardTile(parent, "Distance", dashboardPlaces::lowerRight);
    manager.graph = graphView(kit::card(parent, dashboardPlaces::strip));
}

} // namespace scenes
