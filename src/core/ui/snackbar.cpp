/*
 * `show` restarts the hold at full opacity, and `onUpdate` runs the hold down, then lowers the
 * alpha, and switches the object off in the frame after the alpha has reached 0.
 */
#include "core/ui/snackbar.h"

#include "engine/services/time.h"

namespace core {

void Snackbar::show(bool shown) {
    if (!shown)
        return;
    object().setActive(true);
    currentAlpha = 1;
    currentTimer = showDelay;
    applyAlpha();
}

void Snackbar::onUpdate() {
    if (currentTimer > 0) {
        currentTimer -= engine::time().delta();
    } else if (currentAlpha > 0) {
        currentAlpha -= engine::time().delta() * fadeSpeed;
        applyAlpha();
    } else {
        object().setActive(false);
    }
}

void Snackbar::applyAlpha() {
    snackpanel->color.a = title->color.a = engine::clamp01(currentAlpha);
}

} // namespace core
