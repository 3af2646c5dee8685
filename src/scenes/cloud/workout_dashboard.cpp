/*
 * Lays out the workout activity page and hands its parts to one PopulateWorkoutDashboard, which is
 * given texts, slider, graphs and panels to fill. At first the figures show a placeholder and a
 * spinner stands where the graphs will be; the graphs and the advice for an empty record are built
 * hidden. Week, month and year share one card, and the radio buttons choose between them by
 * showing one period's view and hiding the others.
 */
#include "accounts/cloud/logout_mono.h"
#include "accounts/local/login_switches.h"
#include "core/navigation/master_manager.h"
#include "scenes/cloud/cloud_scenes.h"
#include "scenes/kit/bar_chart.h"
#include "scenes/kit/kit.h"
#include "training/workout/populate_workout_dashboard.h"

namespace scenes {
namespace {

using engine::Object;
using Dashboard = training::PopulateWorkoutDashboard;
namespace theme = kit::theme;
namespace type = kit::type;

constexpr float inset = 28, figuresHeight = 144;
constexpr kit::Type figure = type::figure.sized(56);
constexpr const char* unknown = "--:--";

// What sets one graph apart from the next: its tab, its heading, one caption per bar and the bars'
// colour.
struct Period {
    const char* tab;
    const char* title;
    std::vector<kit::Words> captions;
    engine::Color color;
};

engine::Text& addFigure(Object& card, kit::Words caption) {
    kit::text(card, std::move(caption), type::note, {inset, 18, 290, 32});
    // Shows the placeholder until another text is set through the returned reference, so an
    // unloaded total can't be taken for zero.
    return kit::text(card, kit::literal(unknown), figure, {inset, 52, 290, 72});
}

void addGoal(Object& card, Dashboard& dashboard) {
    // The goal column starts to the right of the figure, whose text ends at 28 + 290 = 318. The
    // trophy goes from 780 to 836 and so stays inside the card's 860.
    constexpr float left = 330, width = 436;
    dashboard.goalText = kit::text(card, {}, type::note, {left, 18, width, 32});
    auto& bar = kit::progressBar(card, {left, 60, width, 24});
    auto& gradient = bar.object().add<core::UIGradient>();
    gradient.top = theme::highlight.withAlpha(0.85f);
    gradient.bottom = theme::highlight;
    dashboard.goalSlider = bar;
    dashboard.goalGradient = gradient;
    dashboard.goalEnd = kit::picture(card, "icons/trophy", {left + width + 14, 44, 56, 56}, theme::line);

    // Both verdicts take the same place below the bar and start hidden. They would overprint each
    // other if both were active.
    const auto verdict = [&](const char* key, kit::Type look) -> Object& {
        Object& line = kit::text(card, key, look, {left, 94, width, 32}).object();
        line.setActive(false);
        return line;
    };
    dashboard.goalReached = verdict("ActivityGoalReached", type::label.in(theme::highlight));
    dashboard.goalNotReached = verdict("ActivityGoalAhead", type::note.in(theme::text));
}

/// Returns the means to show and hide it.
core::HideShowGO& addGraph(Object& card, const Period& period, Dashboard::Graph& graph) {
    Object& view = kit::holder(card, period.title);
    kit::text(view, period.title, type::heading, {inset, 20, 560, theme::touch});
    const kit::BarChart chart = kit::barChart(view, "Graph", period.captions, {inset, 96, 1160, 300}, period.color);
    graph = {chart.graph, chart.labels};

    // The switch sits on the shared card and not on the view it hides, so hiding a view leaves its
    // switch active. `card` thus collects one such component per period.
    auto& elements = card.add<core::HideShowGO>();
    elements.useSetActive = true;
    elements.hideElements = {view};
    return elements;
}

core::HideShowGO& addPeriod(Object& card, core::RadioButtonsList& tabs, const Period& period, Dashboard::Graph& graph) {
    core::HideShowGO& elements = addGraph(card, period, graph);
    // Handles rather than references, because the button can be pressed long after this function
    // has returned; the callback stops if either target is gone.
    const auto showChosen = [card = engine::Handle(card), chosen = engine::Handle(elements)] {
        // The chosen graph's elements live on the card, so the two go together.
        Object* shown = card.get();
        const core::HideShowGO* picked = chosen.get();
        if (!shown || !picked)
            return;
        // Goes through the switches of all periods and passes true only to the chosen one, so no
        // record of the previous choice is needed.
        for (core::HideShowGO* each : shown->getAllInChildren<core::HideShowGO>())
            each->hideShowElements(each == picked);
    };
    // The size is read before the button is made, so the first button gets index 0 and the numbers
    // follow the order of the calls.
    kit::radioButton(tabs.object(), tabs, period.tab, static_cast<int>(tabs.rbtns.size()), showChosen);
    return elements;
}

void addGraphs(Object& card, Dashboard& dashboard) {
    const Period week{"ActivityWeek",
                      "ActivityByDay",
                      {"DayMon", "DayTue", "DayWed", "DayThu", "DayFri", "DaySat", "DaySun"},
                      theme::accent};
    const Period month{
        "ActivityMonth", "ActivityByWeek", {"MonthWeek1", "MonthWeek2", "MonthWeek3", "MonthWeek4"}, theme::series};
    const Period year{"ActivityYear",
                      "ActivityByMonth",
                      {"MonthJan", "MonthFeb", "MonthMar", "MonthApr", "MonthMay", "MonthJun", "MonthJul", "MonthAug",
                       "MonthSep", "MonthOct", "MonthNov", "MonthDec"},
                      theme::highlight};

    Object& graphs = kit::holder(card, "Graphs");
    auto& tabs = kit::row(graphs, {612, 20, 576, theme::touch}, 12).add<core::RadioButtonsList>();
    addPeriod(graphs, tabs, week, dashboard.weekly);
    // Only the month's and year's switches are handed over. The week's is still reached by the
    // tabs, which search the card.
    dashboard.monthlyElements = addPeriod(graphs, tabs, month, dashboard.monthly);
    dashboard.yearlyElements = addPeriod(graphs, tabs, year, dashboard.yearly);
    // The week is added first, so it is the front button and the one selected at the start.
    tabs.rbtns.front()->isselected = true;
    // Hidden only after its contents are complete. The dashboard holds it as `onceLoaded`, next to
    // the panel for no workouts and the spinner, which alone starts visible.
    graphs.setActive(false);
    dashboard.onceLoaded = graphs;

    Object& advice = kit::holder(card, "Advice", {inset, 96, 1160, 256});
    kit::emptyState(advice, {.picture = "empty/activity", .pictureHeight = 132}, "ActivityEmpty", "ActivityEmptyNote");
    advice.setActive(false);
    dashboard.ifNoWorkouts = advice;
    dashboard.whileLoading = kit::spinner(card, kit::middle(card, 80, 80));
}

void addAccount(Object& actions) {
    auto& address = kit::text(actions, {}, type::note.right(), {0, 0, 440, theme::touch});
    auto& button = kit::button(actions, "CloudSignOut", accounts::LogoutMono::SignOut, {0, 0, 200, theme::touch});
    // The sign-out component sits on the button but writes to the address text beside it, so the
    // text has to exist first.
    button.object().add<accounts::LogoutMono>().accountText = address;
    // Address and button are separate objects, so each carries its own component for the case
    // without a cloud.
    address.object().add<accounts::DestroyIfNoCloud>();
    button.object().add<accounts::DestroyIfNoCloud>();
}

} // namespace

void buildWorkoutDashboard(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "Activity", core::MasterManager::quitToMainMenu);
    addAccount(page.actions);
    page.screen.add<accounts::CloudMono>();
    auto& dashboard = page.screen.add<Dashboard>();

    dashboard.totalText = addFigure(kit::card(page.body, {0, 0, 332, figuresHeight}), "ActivityTotal");
    Object& week = kit::card(page.body, {356, 0, 860, figuresHeight});
    dashboard.thisWeekText = addFigure(week, "ActivityThisWeek");
    addGoal(week, dashboard);
    addGraphs(kit::card(page.body, {0, figuresHeight + theme::gap, kit::bodyPlace.width, 408}), dashboard);
}

} // namespace scenes
