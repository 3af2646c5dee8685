#include "ballmaze/play/frame_counter.h"

#include "engine/services/time.h"

namespace Marblo {

void FrameCounter::onStart() {
    style.style.size = kFontSize;
    style.text = engine::colors::white;
}

void FrameCounter::onUpdate() {
    CountFrame(static_cast<float>(engine::time().realNow()));
}

void FrameCounter::CountFrame(float realTime) {
    constexpr float kWindow = 1; // Seconds a count runs.
    if (realTime > lastFrameStart + kWindow) {
        currentlyDisplayedFrames = frameCount;
        frameCount = 0;
        lastFrameStart = realTime;
    } else {
        ++frameCount;
    }
}

void FrameCounter::onGui() {
    // The immediate controls share one skin; this label borrows it in its own style for as long as it is made.
    engine::ImmediateGui& gui = engine::gui();
    const engine::GuiSkin shared = gui.skin;
    gui.skin = style;
    gui.label(kPlace, Label());
    gui.skin = shared;
}

} // namespace Marblo
