#pragma once

#include "engine/scene/component.h"
#include "engine/ui/immediate_gui.h"

namespace Marblo {

/// An on-screen count of the frames drawn in the last whole second, for the benchmark and for testers.
class FrameCounter : public engine::Component {
public:
    static constexpr float kFontSize = 30;
    /// The label's corner and size in screen pixels, at the top left as a layout label would be.
    static constexpr engine::Place kPlace{0, 0, 160, 48};

    float lastFrameStart = 0; ///< Real seconds since start-up when the current count began.
    int frameCount = 0;
    int currentlyDisplayedFrames = 0; ///< 0 until the first second has passed.
    engine::GuiSkin style;

    void onStart() override;
    void onUpdate() override;
    void onGui() override;

    /// One frame at `realTime` seconds since start-up.
    void CountFrame(float realTime);
    std::string Label() const { return std::to_string(currentlyDisplayedFrames) + "fps"; }
};

} // namespace Marblo
