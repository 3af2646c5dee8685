#pragma once

#include "records/charts/line_graph.h"
#include "records/charts/ring_graph.h"
#include "training/tasks/task_vimo.h"

namespace records {

/// The statistics screen: for each level one graph of the signed-in user's static test scores and one of the
/// dynamic ones, a line per footing, and the mean test score of each level on a ring.
class StatisticsB : public engine::Component {
public:
    static constexpr const char* DATETIME_PRETTY_FORMAT = "dd/MM/yy";
    static constexpr const char* seriesName = "Score Data";

    std::array<engine::Color, training::footingCount> footingColors;
    std::array<engine::Handle<LineGraph>, training::difficultyCount> StaticOverview, DynamicOverview;
    engine::Handle<RingGraph> AvaregeBoth;
    std::vector<std::string> ringLabels{"EASY", "MEDIUM", "HARD"};
    /// What a graph with a series shows; may be empty.
    std::array<engine::Handle<engine::Object>, training::difficultyCount> staticEmpty, dynamicEmpty;
    /// Up to this many points of a graph's only line carry their values; more would run together.
    std::size_t mostLabelledPoints = 12;

    std::array<std::vector<engine::Handle<engine::Object>>, training::footingCount> seriesByFooting;
    std::array<bool, training::footingCount> footingVisibility{true, true, true};

    void onStart() override;

    void toggleSeriesListVisibilty(int footing);
    const std::array<bool, training::footingCount>& getFootingVisibility() const { return footingVisibility; }
    void doRingAnim(RingGraph& graph) const { graph.setValues(graph.values()); }
    static void exit();
    static void changeScene(const std::string& scene);
    static void setRingGraph(RingGraph& graph, std::vector<float> values, std::vector<std::string> labels);

    /// Adds the list's scores to the graph as one series of that footing; nothing for an empty list.
    void drawGraph(const std::vector<std::string>& list, LineGraph& graph, int footing);

private:
    void labelLoneSeries();
    void addSeriesToGraph(LineGraph& graph, std::vector<engine::Vec2> points, int footing);
};

/// The graph and the ring have no behaviour of their own here; the scene data marks them with these.
class GraphsFunctions : public engine::Component {};
class ShowDate : public engine::Component {};

} // namespace records
