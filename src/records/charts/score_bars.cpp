/*
 * Divides the widget's width evenly among the bars and draws each as a rounded track with a
 * colored fill on it, leaving a strip at the top for the numbers. Everything is worked out from
 * `bars` and the bounds on each paint, so nothing is carried between calls.
 */
#include "records/charts/score_bars.h"

#include "engine/services/number_text.h"

namespace records {
namespace {

constexpr float numberHeight = 28;
constexpr float narrowestNumbered = 40; ///< With less room for each bar, the numbers would run together.
constexpr float widestBar = 56;
constexpr float barShare = 0.7f;
constexpr float cornerRadius = 6;

} // namespace

void ScoreBars::paint(engine::Painter& painter) const {
    if (bars.empty())
        return;
    const engine::Rect box = bounds();
    const float step = area().size().x / static_cast<float>(bars.size());
    // Five bars over 300 units have a step of 60 and are 42 wide. From a step of 80 on,
    // `widestBar` holds them at 56 and only the gaps grow.
    const float half = std::min(widestBar, step * barShare) / 2;
    const float top = box.max.y - numberHeight;
    float x = box.min.x + step / 2;
    for (const Bar& bar : bars) {
        const float reached = engine::blend(box.min.y, top, bar.score / 100);
        painter.fillBox({{x - half, box.min.y}, {x + half, top}}, cornerRadius, trackColor);
        if (bar.score > 0)
            painter.fillBox({{x - half, box.min.y}, {x + half, reached}}, cornerRadius, bar.color);
        if (step >= narrowestNumbered)
            painter.drawText(engine::fixedText(bar.score, 0), numberStyle,
                             {{x - step / 2, top}, {x + step / 2, box.max.y}}, false, color);
        x += step;
    }
}

} // namespace records
