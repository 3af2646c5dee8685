#pragma once

#include "engine/ui/widget.h"

namespace records {

/// Scores of 0 to 100 as rings inside each other, the first outermost, each filling clockwise from the top, over a
/// legend of its labels and values side by side.
class RingGraph : public engine::Widget {
public:
    static constexpr float fillSeconds = 0.9f;
    /// A value for which there is none: its ring stays empty, and its legend shows a dash.
    static constexpr float noValue = -1;

    std::vector<std::string> labels;
    std::vector<engine::Color> colors; ///< By ring; repeated when there are fewer than values.
    float ringWidth = 18;
    float ringGap = 8;
    engine::Color trackColor;
    engine::TextStyle labelStyle, valueStyle;
    engine::Color labelColor;
    float legendHeight = 60;

    const std::vector<float>& values() const { return values_; }
    /// Replaces the values and fills the rings afresh.
    void setValues(std::vector<float> values);
    /// How far the rings have filled, from 0 to 1.
    float filled() const { return filled_; }

    void onUpdate() override;
    void paint(engine::Painter& painter) const override;

private:
    void paintLegend(engine::Painter& painter, engine::Rect row) const;
    engine::Color colorOf(std::size_t ring) const;

    std::vector<float> values_;
    float filled_ = 1;
};

} // namespace records
