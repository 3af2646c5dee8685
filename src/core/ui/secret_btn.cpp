/*
 * Activates another object once the button has been held long enough: `holdBtn` starts the count,
 * `onUpdate` adds to it and `pointerUp` resets it.
 */
#include "core/ui/secret_btn.h"

#include "core/utilities/random_utils.h"
#include "engine/services/time.h"
#include "engine/ui/image.h"

namespace core {

void SecretBtn::onStart() {
    // Taken at the start because `holdBtn` may overwrite the colour.
    restingColor_ = object().require<engine::Image>().color;
}

void SecretBtn::holdBtn() {
    if (!btnColors.empty())
        object().require<engine::Image>().color = RandomUtils::ChooseRandom(btnColors);
    isDown = true;
}

void SecretBtn::pointerUp() {
    object().require<engine::Image>().color = restingColor_;
    counter = 0;
    isDown = false;
}

void SecretBtn::onUpdate() {
    if (!isDown)
        return;
    counter += engine::time().delta();
    // Releasing the button does not hide the object again.
    if (counter >= timeToHold)
        secretBtn->setActive(true);
}

} // namespace core
