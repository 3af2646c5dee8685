/*
 * Builds the statistics screen: six score graphs at the left, one for each footing type and level,
 * with the ring of mean scores and the footing switches at the right. The helpers create the
 * graphs and hand them to StatisticsB, which the switches call to show or hide lines. A click on a
 * graph's card opens the zoom view on the same tests. The export button has its own report writer,
 * whose failures appear in a snackbar.
 */
#include "core/texts/text.h"
#include "records/reports/pdf_generater.h"
#include "scenes/results/dashboard_views.h"
#include "scenes/stats/stats_scenes.h"
#include "scenes/stats/stats_zoom_view.h"

namespace scenes {
namespace {

using engine::bind;
using engine::Object;
using records::StatisticsB;
using records::StatsOneDifficultyZoom;
namespace theme = kit::theme;
namespace type = kit::type;

constexpr float graphsWidth = 900;
constexpr float cardGap = theme::smallGap;
// Three cards and two gaps fill graphsWidth exactly; the 3 stands for the number of levels.
constexpr float cardWidth = (graphsWidth - 2 * cardGap) / 3;
// Two rows, static above dynamic, with one gap between them.
constexpr float cardHeight = (kit::bodyPlace.height - cardGap) / 2;
constexpr float sideX = graphsWidth + theme::gap;
constexpr float sideWidth = kit::bodyPlace.width - sideX;
constexpr float ringCardHeight = 320;
constexpr float cardInset = 20;
constexpr float labelRoomLeft = 44, labelRoomBelow = 30;
constexpr std::array scoreTicks{0.0f, 50.0f, 100.0f};
// Indexed by level, so the order must follow the difficulties' numbers. The lookups use at(),
// which throws if a level has no key.
constexpr std::array levelKeys{"Easy", "Medium", "Hard"};

/// A card that opens the zoom view on its tests, with the graph of their scores by footing.
records::LineGraph& graphCard(Object& body, kit::Place place, bool dynamic, int level, StatsOneDifficultyZoom& zoom,
                              engine::Handle<Object>& empty) {
    Object& card = kit::card(body, place);
    // Joins footing and level into one name: dynamic with level 2 gives "DynamicHard".
    card.name = fmt::format("{}{}", dynamic ? "Dynamic" : "Static", levelKeys.at(static_cast<std::size_t>(level)));
    kit::makeButton(card, [zoom = engine::Handle(zoom), dynamic, level] {
        // The view is toggled first, then told which graph to show; footing and level were copied
        // when the card was built.
        zoom->showHide();
        if (dynamic)
            zoom->showGraphDynamic(level);
        else
            zoom->showGraphStatic(level);
    });
    const std::string title =
        core::text(dynamic ? "Dynamic" : "Static") + " · " + core::text(levelKeys.at(static_cast<std::size_t>(level)));
    // The further 32 keeps the title clear of the arrow: it ends 52 from the card's right edge,
    // and the arrow begins 44 from it.
    kit::text(card, kit::literal(title), type::label, {cardInset, 12, place.width - 2 * cardInset - 32, 36});
    kit::picture(card, "icons/next", {place.width - cardInset - 24, 18, 24, 24}, theme::secondary);

    const kit::Place plot{cardInset - 8, 56, place.width - 2 * cardInset + 8, place.height - 72};
    auto& graph = kit::holder(card, "Graph", plot).add<records::LineGraph>();
    // A single result at x = 1 lies in the middle of this range, and the height covers the score
    // ticks from 0 to 100.
    graph.range = {{0.5f, 0}, {1.5f, 100}};
    graph.yTicks.assign(scoreTicks.begin(), scoreTicks.end());
    graph.roomLeft = labelRoomLeft;
    graph.roomBelow = labelRoomBelow;
    graph.labelStyle = type::small.style;
    graph.labelColor = theme::secondary;
    graph.gridColor = theme::line;

    // Runs from 52 above the plot's middle to 12 below it. It sits high because the labels take 30
    // at the bottom of the plot.
    const kit::Place middle{cardInset + labelRoomLeft, plot.y + plot.height / 2 - 52, plot.width - labelRoomLeft, 64};
    // Added after the graph and filled with the card's colour, so the message does not have grid
    // lines running through it.
    Object& none = kit::box(card, theme::card, middle, theme::controlRadius).object();
    none.name = "NoTests";
    kit::text(none, "NoTestsYet", type::note.centred(), kit::inside(none));
    // Hands the message back through the parameter, beside the returned graph, so that StatisticsB
    // holds both. It is left switched on here.
    empty = none;
    return graph;
}

void addGraphs(Object& body, StatisticsB& statistics, StatsOneDifficultyZoom& zoom) {
    for (int level = 0; level < static_cast<int>(training::difficultyCount); ++level) {
        // Level 2 starts at two cards and two gaps, so its right edge falls on graphsWidth.
        const float x = static_cast<float>(level) * (cardWidth + cardGap);
        const auto index = static_cast<std::size_t>(level);
        // Graph and message go in under the same index, which is the level.
        statistics.StaticOverview[index] =
            graphCard(body, {x, 0, cardWidth, cardHeight}, false, level, zoom, statistics.staticEmpty[index]);
        statistics.DynamicOverview[index] = graphCard(body, {x, cardHeight + cardGap, cardWidth, cardHeight}, true,
                                                      level, zoom, statistics.dynamicEmpty[index]);
    }
}

void addRing(Object& side, StatisticsB& statistics) {
    Object& card = kit::card(side, {0, 0, sideWidth, ringCardHeight});
    card.name = "Means";
    kit::text(card, "MeanScores", type::label, {cardInset, 12, sideWidth - 2 * cardInset, 36});
    auto& ring = kit::holder(card, "Ring", {cardInset / 2, 56, sideWidth - cardInset, ringCardHeight - 72})
                     .add<records::RingGraph>();
    // As on the level cards of the main menu.
    ring.colors = {theme::accent, theme::highlight, theme::danger};
    ring.trackColor = theme::control;
    ring.ringWidth = 16;
    ring.labelStyle = type::small.style;
    ring.labelColor = theme::secondary;
    ring.valueStyle = type::label.style;
    statistics.AvaregeBoth = ring;
    // A click on the card runs the ring's animation again; handles are captured because both names
    // are local references.
    kit::makeButton(card, [statistics = engine::Handle(statistics), ring = engine::Handle(ring)] {
        statistics->doRingAnim(*ring);
    });
}

/// Each switch shows or hides one footing's lines, and is the legend of its colour.
void addFootingSwitches(Object& side, StatisticsB& statistics) {
    // Sized for three rows and two gaps; the loop takes its count from footingCount, so the two
    // have to agree.
    Object& rows = kit::column(side, {0, ringCardHeight + cardGap, sideWidth, 3 * theme::touch + 2 * cardGap}, cardGap);
    for (int footing = 0; footing < static_cast<int>(training::footingCount); ++footing) {
        const auto index = static_cast<std::size_t>(footing);
        Object& row = kit::card(rows, {.height = theme::touch});
        row.name = std::string("Show") + records::footingKeys[index];
        // Key, icon and colour are all read at the same index, which ties each switch to its
        // footing.
        kit::picture(row, footingIcons[index], {12, 14, 36, 36}, footingColors[index]);
        auto& toggle = kit::switchRow(row, records::footingKeys[index], {56, 0, sideWidth - 68, theme::touch});
        // Set on before the listener is added, and silently: the switch starts in step with
        // visible lines without calling the toggle while the screen is built.
        toggle.setOnSilently(true);
        toggle.changed.add(bind(statistics, &StatisticsB::toggleSeriesListVisibilty, footing));
    }
}

} // namespace

void buildStats(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "Stats", [] { StatisticsB::changeScene(core::ScenesStrings::Login); });
    auto& statistics = page.screen.add<StatisticsB>();
    // The same colours that the switches use, so that they can serve as the legend.
    statistics.footingColors = footingColors;

    Object& graphs = kit::holder(page.body, "Graphs", {0, 0, graphsWidth, kit::bodyPlace.height});
    Object& side = kit::holder(page.body, "Side", {sideX, 0, sideWidth, kit::bodyPlace.height});
    addRing(side, statistics);
    addFootingSwitches(side, statistics);

    // Needed before the graphs, as each card's click captures the zoom view.
    StatsOneDifficultyZoom& zoom = statsZoomView(page.screen, statistics);
    addGraphs(graphs, statistics, zoom);

    // The overview needs no dashboard, so it has a writer of its own, whose message shares the screen's.
    auto& overview = page.screen.add<records::PDFGenerater>();
    overview.onlyTests = true;
    core::Snackbar& message = kit::snackbar(page.screen);
    // The reason is written into the bar before it is shown, so an earlier message does not
    // reappear.
    overview.failed.add([bar = engine::Handle(message)](const std::string& why) {
        bar->title->text = why;
        bar->show();
    });
    kit::primaryButton(page.actions, "ExportOverview", bind(overview, &records::PDFGenerater::GenerateoverviewReport),
                       {.width = 300});
}

void addStatsScenes(engine::Scenes& catalogue) {
    catalogue.add(core::ScenesStrings::Statistics, buildStats);
    // This name is a plain string and not a ScenesStrings constant, so whoever opens the scene
    // must spell it the same way.
    catalogue.add("RawData", buildRawData);
}

} // namespace scenes
