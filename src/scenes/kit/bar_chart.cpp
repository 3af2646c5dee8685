/*
 * Lays out a bar graph with equal columns, each with a caption below the plot and an empty label
 * for its bar.
 */
#include "scenes/kit/bar_chart.h"

namespace kit {

BarChart barChart(Object& parent, std::string name, const std::vector<Words>& captions, Place place,
                  engine::Color color) {
    constexpr float captionHeight = 40, labelHeight = 36;
    const float plotHeight = place.height - captionHeight;
    const float column = place.width / static_cast<float>(captions.size());

    Object& root = holder(parent, std::move(name), place);
    auto& graph = holder(root, "Bars", {0, 0, place.width, plotHeight}).add<engine::BarGraph>();
    graph.color = color;
    graph.axisColor = theme::line;
    graph.headroom = labelHeight;

    BarChart chart{root, graph};
    // Narrow columns get smaller labels: 840 over 7 captions is 120 and keeps 24, over 8 it is 105
    // and gets 20.
    const Type labelType = type::label.centred().sized(column < 120 ? 20 : 24);
    for (float left = 0; const Words& caption : captions) {
        text(root, caption, type::note.centred(), {left, plotHeight + 4, column, captionHeight - 4});
        auto& label = text(graph.object(), {}, labelType, {left, plotHeight - labelHeight, column, labelHeight});
        // Both lists grow together, so index i is caption i in each.
        graph.labels.emplace_back(label.area());
        chart.labels.emplace_back(label);
        left += column;
    }
    return chart;
}

} // namespace kit
