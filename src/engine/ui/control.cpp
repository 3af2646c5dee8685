/*
 * Gives controls their shared look and clicking: tints handed down to what lies below, a focus
 * ring, and click, in which a pointer press and a key both end.
 */
#include "engine/ui/control.h"

#include "engine/ui/interaction.h"

namespace engine {
namespace {

constexpr Color pressedTint{0.72f, 0.72f, 0.72f, 1};
constexpr Color disabledTint{1, 1, 1, 0.38f};
constexpr float focusRingWidth = 3;
constexpr float focusRingRadius = 20;

} // namespace

bool Control::focused() const {
    return interaction().focus() == this;
}

void Control::handDown(Inherited& inherited, const Affine&) const {
    // Disabled is tested first, so the two tints never combine; with dimsWhenDisabled off, the
    // pressed tint can still apply.
    if (!interactable && dimsWhenDisabled)
        inherited.tint = inherited.tint * disabledTint;
    else if (pressed_ && dimsWhenPressed)
        inherited.tint = inherited.tint * pressedTint;
}

void Control::paint(Painter& painter) const {
    if (focused() && !takesText())
        painter.strokeBox(bounds().grown(focusRingWidth + 2), focusRingRadius, focusRingWidth, colors::white);
}

void Control::onKey(Key key, bool) {
    if (key == Key::Enter || key == Key::Space)
        click();
}

void Control::click() {
    if (!interactable)
        return;
    if (feedback)
        feedback();
    onClick();
}

} // namespace engine
