/*
 * Paints scores as nested rings above a legend and animates their filling. `setValues` sets the
 * progress back to 0, `onUpdate` raises it to 1 over time, and `paint` scales every arc by the
 * eased progress. The legend shows the final values from the start.
 */
#include "records/charts/ring_graph.h"

#include "engine/services/time.h"
#include "records/charts/percent_text.h"

namespace records {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr float fullCircle = 360;
constexpr float legendGap = 12;

/// Starts fast and settles.
float eased(float share) {
    // Halfway through the time, the rest is 0.5 and the result 1 - 0.125 = 0.875.
    const float rest = 1 - share;
    return 1 - rest * rest * rest;
}

} // namespace

void RingGraph::setValues(std::vector<float> values) {
    values_ = std::move(values);
    filled_ = 0;
}

void RingGraph::onUpdate() {
    // A step of 0.09 seconds adds a tenth; the minimum stops the last step from passing 1.
    if (filled_ < 1)
        filled_ = std::min(1.0f, filled_ + engine::time().realDelta() / fillSeconds);
}

engine::Color RingGraph::colorOf(std::size_t ring) const {
    // With three colours, ring 4 takes the one at index 1. The test for none also prevents a
    // remainder by zero.
    return colors.empty() ? color : colors[ring % colors.size()];
}

void RingGraph::paint(engine::Painter& painter) const {
    const Rect whole = area().rect();
    const Rect rings{whole.min + Vec2{0, legendHeight + legendGap}, whole.max};
    const float side = std::min(rings.width(), rings.height());
    const Vec2 centre = rings.centre();
    float radius = side / 2;
    // Rings stop where the next would have no hole. From a radius of 100, a width of 18 and a gap
    // of 8 give rings at 100, 74, 48 and 22; any further values appear in the legend alone.
    for (std::size_t ring = 0; ring < values_.size() && radius > ringWidth; ++ring) {
        // The clamp turns `noValue` into 0, so that just the track is drawn, and anything over 100
        // into a full ring.
        const float share = std::clamp(values_[ring] / 100, 0.0f, 1.0f);
        painter.drawArc(centre, radius, ringWidth, 0, fullCircle, trackColor);
        if (share > 0)
            painter.drawArc(centre, radius, ringWidth, 0, fullCircle * share * eased(filled_), colorOf(ring));
        radius -= ringWidth + ringGap;
    }
    paintLegend(painter, {whole.min, {whole.max.x, whole.min.y + legendHeight}});
}

void RingGraph::paintLegend(engine::Painter& painter, Rect row) const {
    if (values_.empty())
        return;
    const float width = row.width() / static_cast<float>(values_.size());
    const float middle = row.centre().y;
    engine::TextStyle label = labelStyle, value = valueStyle;
    label.align = value.align = engine::Align::Centre;
    for (std::size_t ring = 0; ring < values_.size(); ++ring) {
        const float left = row.min.x + width * static_cast<float>(ring);
        // Missing labels are left blank, so `labels` may be shorter than the values.
        const std::string name = ring < labels.size() ? labels[ring] : std::string();
        painter.drawText(name, label, {{left, middle}, {left + width, row.max.y}}, false, labelColor);
        // Values are not clamped here: 120 fills its ring but reads "120%".
        const std::string shown = values_[ring] < 0 ? "–" : wholePercentText(values_[ring]);
        painter.drawText(shown, value, {{left, row.min.y}, {left + width, middle}}, false, colorOf(ring));
    }
}

} // namespace records
