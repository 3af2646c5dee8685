/*
 * Keeps a toggle's state, switches off the others in its group before announcing its own change,
 * and shows the object that matches the state.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::setOn(bool on) {
    if (std::exchange(on_, on) == on)
        return;
    if (on && group)
        for (Toggle* other : group->getAllInChildren<Toggle>(Search::Everything))
            if (other != this && other->group == group)
                other->setOn(false);
    changed.emit(on);
}

void Toggle::onLayout() {
    if (whileOn)
        whileOn->setActive(on_);
    if (whileOff)
        whileOff->setActive(!on_);
}

} // namespace engine
