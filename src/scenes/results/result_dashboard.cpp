/*
 * Lays out the frame that the results of a single task and of a training share: sidebar, heading,
 * date line and two tiles. Each piece of text becomes a DashboardRect that is handed to the
 * manager, through which the figures are later filled in. The views for a task and for a training
 * are both built at once and lie in the same room, with the training's hidden.
 */
#include "scenes/results/result_dashboard.h"

#include "engine/graphics/screen.h"
#include "scenes/results/dashboard_views.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Text;
using records::DashboardRect;
namespace theme = kit::theme;
namespace type = kit::type;

constexpr float sidebarWidth = 265;
constexpr float sidebarInner = sidebarWidth - 2 * theme::margin;

// The tile lives on the value's own object, so going from a tile to its card means going to that
// object's parent. A null title is allowed, as for the user's name.
DashboardRect& tileOf(Text* title, Text& value) {
    auto& tile = value.object().add<DashboardRect>();
    tile.title = title;
    tile.value = value;
    return tile;
}

void addTotal(Object& sidebar, records::TestTrainingDashboardManager& manager) {
    Text& caption =
        kit::text(sidebar, "TotalScore", type::body.in(theme::secondary), {theme::margin, 144, sidebarInner, 36});
    Text& total = kit::text(sidebar, {}, type::huge.sized(88).in(theme::accent), {theme::margin - 2, 176, 222, 108});
    total.object().name = "Score";
    manager.score = tileOf(&caption, total);
    manager.username =
        tileOf(nullptr, kit::text(sidebar, {}, type::note.top(), {theme::margin, 290, sidebarInner, 56}));
}

// Uses a tile for two texts in one line: its title is the piece before the dot, its value the
// piece after it. The dot belongs to neither.
DashboardRect& dateLine(Object& parent) {
    Object& line = kit::row(parent, {320, 96, 928, 32}, 10);
    const auto piece = [&](kit::Words words) -> Text& {
        Text& text = kit::text(line, std::move(words), type::note, {.width = 1});
        // The width of 1 is only a start; each piece grows to its words, so the row keeps them 10
        // apart whatever their length.
        text.fit = Text::Fit::Width;
        return text;
    };
    Text& date = piece({});
    piece(kit::literal("·"));
    return tileOf(&date, piece({}));
}

} // namespace

DashboardRect& dashboardTile(Object& parent, kit::Words caption, kit::Place place) {
    Text& value = kit::statCard(parent, std::move(caption), place);
    // statCard() returns only the value, so the caption is looked up as the first text in the
    // card. A text placed before it there would be taken instead.
    return tileOf(value.object().parent()->getInChildren<Text>(engine::Search::Everything), value);
}

ResultDashboard resultDashboard(Object& parent, kit::Words title) {
    Object& root = kit::holder(parent, "Dashboard");
    auto& manager = root.add<records::TestTrainingDashboardManager>();

    Object& sidebar = kit::box(root, theme::card, {0, 0, sidebarWidth, engine::screenSize.y}).object();
    sidebar.name = "Sidebar";
    addTotal(sidebar, manager);
    Object& buttons = kit::column(sidebar, {theme::margin, 368, sidebarInner, 320}, theme::smallGap);
    // Packs the buttons at the column's lower end, so that fewer of them still stand at the foot.
    buttons.require<engine::Stack>().along = engine::Align::End;

    Text& heading = kit::text(root, std::move(title), type::title, {320, 36, 928, 56});
    manager.dateTime = dateLine(root);
    manager.taskType = dashboardTile(root, "Type", dashboardPlaces::upperLeft);
    manager.difficulty = dashboardTile(root, "Level", dashboardPlaces::upperRight);

    Object& testViews = kit::holder(root, "TestViews");
    addTestViews(testViews, manager);
    Object& trainingViews = kit::holder(root, "TrainingViews");
    addTrainingViews(trainingViews, manager);
    trainingViews.setActive(false);
    // The last four are all Object&, so they must keep the order of the struct's fields; a swap
    // would still compile.
    return {manager, heading, sidebar, buttons, testViews, trainingViews};
}

} // namespace scenes
