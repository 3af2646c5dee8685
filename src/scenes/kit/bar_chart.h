#pragma once

#include "engine/ui/bar_graph.h"
#include "scenes/kit/blocks.h"

namespace kit {

struct BarChart {
    Object& root;
    engine::BarGraph& graph;
    /// The text over each bar, empty at first.
    std::vector<engine::Handle<engine::Text>> labels;
};

/// A bar graph with a caption under each of its columns. Its place needs a width and a height.
BarChart barChart(Object& parent, std::string name, const std::vector<Words>& captions, Place place,
                  engine::Color color = theme::accent);

} // namespace kit
