#pragma once

#include "engine/ui/text.h"
#include "records/charts/line_graph.h"
#include "training/tasks/task_vimo.h"

namespace records {

/// Graphs a task's sideways and forward tilt over time.
class TestTrainingGraphDraw : public engine::Component {
public:
    engine::Handle<LineGraph> graph;
    engine::Color xColor, yColor;
    std::vector<engine::Handle<engine::Text>> timeLabels; ///< Evenly spaced from the start to the end; two or more.
    /// With each new y series' object, which print mode turns grey so that the two lines differ on paper.
    engine::Signal<engine::Object&> ySeriesDrawn;

    void updateGraph(const training::TaskVimo& task);

private:
    GraphSeries& addSeries(const training::TaskVimo& task, bool xAxis);
    void fitAxes();
};

} // namespace records
