/*
 * Keeps the state of radio buttons, stores the choice of a group and unlocks a button once all
 * groups have one. Every change of a `RadioButton` goes through `select`, which updates the
 * `Button`, then the look, and then tells the listeners. A group does not release the others by
 * itself, so `setAllUp` has to come before the press that is to stay.
 */
#include "core/ui/radio_button.h"

#include "core/log/manager_script.h"
#include "core/ui/ui_gradient.h"
#include "engine/services/settings.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

#include <algorithm>
#include <utility>

namespace core {

void RadioButton::onStart() {
    rememberLook();
    // Goes through `select` so that a preset choice also reaches the `Button` and the listeners.
    if (isselected)
        setBtnDown();
}

/// Also before the start, so that an early selection is not taken for the resting colour.
void RadioButton::rememberLook() {
    // Only the first call records the look; a later one could find the pressed colour on the
    // image.
    if (std::exchange(lookRemembered_, true))
        return;
    if (const auto* image = object().get<engine::Image>())
        notPressedColor = image->color;
    isUIGradiant = object().get<UIGradient>() != nullptr;
}

void RadioButton::select(bool selected) {
    rememberLook();
    isselected = selected;
    // A release passes whatever `toggleInteractable` says, so a button locked while selected
    // becomes clickable again even if the flag was cleared meanwhile.
    if (auto* button = object().get<engine::Button>(); button && (toggleInteractable || !selected)) {
        button->interactable = !selected;
        // A selected button is disabled only to block clicks, so it must not be dimmed over its
        // pressed look.
        button->dimsWhenDisabled = !selected;
    }
    showSelection();
    selectionShown.emit(selected);
}

void RadioButton::showSelection() {
    if (!isUIGradiant) {
        if (auto* image = object().get<engine::Image>())
            image->color = isselected ? pressedColor : notPressedColor;
    } else if (auto* gradient = object().get<UIGradient>()) {
        gradient->setEnabled(isselected);
    } else {
        ManagerScript::logcat("UIgradiant script not found");
    }
}

void RadioButtonsList::setAllUp() {
    for (const auto& button : rbtns)
        button->setBtnUp();
}

int RadioButtonsList::getCurrentSelectedIndex() const {
    const auto selected = std::ranges::find_if(rbtns, [](const auto& button) { return button->isSelected(); });
    return selected == rbtns.end() ? none : static_cast<int>(selected - rbtns.begin());
}

int RadioButtonsList::getCurrentSelectedIndexValue() const {
    const int index = getCurrentSelectedIndex();
    // A button whose own value is -1 cannot be told from no selection here.
    return index == none ? none : rbtns[index]->getValue();
}

void RadioButtonsList::SavePrefsValue() const {
    // With nothing selected this stores -1, so readers of the key must expect it.
    engine::settings().setInt(prefs_name, getCurrentSelectedIndexValue());
}

void UIsetWrapper::SaveChoices() const {
    for (const auto& group : radioBtnsLists)
        group->SavePrefsValue();
}

void UIsetWrapper::isAllChoicesSelected() {
    const auto chosen = [](const auto& group) { return group->getCurrentSelectedIndex() != RadioButtonsList::none; };
    // An empty list counts as complete. The button is only ever enabled here, not disabled again
    // if a group loses its choice.
    if (std::ranges::all_of(radioBtnsLists, chosen))
        object().require<engine::Button>().interactable = true;
}

} // namespace core
