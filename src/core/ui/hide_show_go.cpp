/*
 * Shows and hides groups of objects, steered by a flag, a radio button or an index.
 */
#include "core/ui/hide_show_go.h"

namespace core {

void HideShowGO::hideShowElements(bool show) {
    constexpr float outOfSight = 1000;
    for (const auto& element : hideElements) {
        if (!element)
            continue;
        // The move is relative: hiding takes a depth of 0 to -1000 and showing brings it back to
        // 0.
        if (useSetActive)
            element->setActive(show);
        else
            element->move({0, 0, show ? outOfSight : -outOfSight});
    }
}

void HideShowIfBtnEnabled::toggle() {
    showIfEnabled->hideShowElements(radioBtn->isSelected());
    hideIfEnabled->hideShowElements(!radioBtn->isSelected());
}

void SetGOOnOff::setAllOffExcept(int index) {
    for (int i = 0; i < std::ssize(gameobjects); ++i)
        gameobjects[i]->setActive(i == index);
}

} // namespace core
