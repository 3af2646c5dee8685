#pragma once

#include "engine/scene/template.h"
#include "engine/ui/widget.h"
#include "training/tasks/task_vimo.h"

namespace records {

/// Tilt ratios, with z at 0.
using TracePoints = std::vector<engine::Vec3>;

/// A line through tilt ratios; a ratio of 1 reaches the edge of its area.
class RouteLine : public engine::Widget {
public:
    TracePoints points;
    float width = 1;

    void paint(engine::Painter& painter) const override;
};

/// Draws where the ball went in a task, over a circle of the task's size.
class ExamineTraceRoute : public engine::Component {
public:
    engine::Color routeColor;
    float routeWidth = 1;
    engine::Handle<RouteLine> line;
    /// For the circle: 0 for an easy task, 1 for a medium one, 2 for a hard one.
    engine::Signal<int> sizeChosen;

    /// The points of the task's trace text. `isPolar` pulls those beyond the unit circle onto it.
    static TracePoints getTaskPosArray(const training::TaskVimo& task, bool isPolar);

    void showTaskData(const training::TaskVimo& task);
};

/// Draws the same route as dabs of a brush.
class ExamineTracePng : public engine::Component {
public:
    engine::Template brush;
    engine::Handle<engine::Object> parent; ///< One of its units is a tilt ratio of 1.

    void showTaskData(const training::TaskVimo& task) const;
};

} // namespace records
