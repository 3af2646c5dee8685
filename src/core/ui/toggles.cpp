/*
 * Keeps what is shown in step with a state: an icon and label, one of two pictures, or an image
 * for "off".
 */
#include "core/ui/toggles.h"

#include "core/texts/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace core {

void ToggleBtn::Toggle() {
    // The step past the end wraps in `setSpecificState`: with three texts, state 2 asks for 3 and
    // gets 0.
    setSpecificState(state + 1);
    if (clickSource)
        clickSource->play();
}

void ToggleBtn::setSpecificState(int newState) {
    // Hides the old icon while `state` still names it.
    icons.at(state)->setActive(false);
    state = newState >= 0 && newState < std::ssize(texts) ? newState : 0;
    if (auto* label = object().getInChildren<engine::Text>())
        label->text = text(texts.at(state));
    icons.at(state)->setActive(true);
}

void BtnImageToggle::toggle() {
    isOn = !isOn;
    setSprite(isOn);
}

void BtnImageToggle::setSprite(bool on) {
    object().require<engine::Image>().picture = on ? onSprite : offSprite;
}

void MaterialToggle::onStart() {
    // Uses the parent's button or adds one; without a parent no click is wired up.
    if (engine::Object* parent = object().parent())
        parent->getOrAdd<engine::Button>().clicked.add(bind(*this, &MaterialToggle::Toggle));
}

void MaterialToggle::onLayout() {
    engine::Toggle::onLayout();
    if (auto* offImage = object().getInChildren<engine::Image>(engine::Search::Everything))
        offImage->setEnabled(!isOn());
}

} // namespace core
