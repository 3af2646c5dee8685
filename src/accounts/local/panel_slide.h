#pragma once

#include "engine/scene/object.h"

namespace accounts {

/// Eases one panel out to the left while another comes to the middle.
class PanelSlide {
public:
    /// Local x at which a panel waits for its turn.
    static constexpr float parkedX = 1000;

    /// Takes the place of the slide that is under way.
    void begin(engine::Handle<engine::Object> leaving, engine::Handle<engine::Object> arriving);
    void advance(float seconds);

private:
    engine::Handle<engine::Object> leaving_, arriving_;
};

} // namespace accounts
