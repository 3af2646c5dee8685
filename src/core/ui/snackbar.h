#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace core {

/// A message bar that stays a while, fades, and then deactivates its object.
class Snackbar : public engine::Component {
public:
    float showDelay = 3; ///< Seconds at full opacity.
    float fadeSpeed = 1; ///< Opacity lost per second.
    engine::Handle<engine::Image> snackpanel;
    engine::Handle<engine::Text> title;

    /// False does nothing: the bar goes by itself.
    void show(bool shown = true);

    void onUpdate() override;

private:
    void applyAlpha();

    float currentAlpha = 0;
    float currentTimer = 0;
};

} // namespace core
