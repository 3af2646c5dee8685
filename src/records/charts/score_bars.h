#pragma once

#include "engine/ui/widget.h"

namespace records {

/// Scores side by side, each a bar with its number over it. Its `color` is the numbers'.
class ScoreBars : public engine::Widget {
public:
    struct Bar {
        float score = 0; ///< Per cent.
        engine::Color color;
    };

    std::vector<Bar> bars;
    engine::Color trackColor;
    engine::TextStyle numberStyle;

    void paint(engine::Painter& painter) const override;
};

} // namespace records
