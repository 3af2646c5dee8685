/*
 * Switches an error message on and off through its children, and activates an object after a
 * delay.
 */
#include "core/ui/dialogs.h"

#include "core/log/manager_script.h"
#include "engine/services/number_text.h"

#include <utility>

namespace core {

void ErrorPopup::setError(std::string message) {
    text->text = std::move(message);
    setActive(true);
}

void ErrorPopup::setActive(bool show) {
    // Stores the new state and compares the old one, so a second error while one is showing only
    // replaces the text.
    if (std::exchange(isActive, show) == show)
        return;
    ManagerScript::logcat("setError {}", engine::boolText(show));
    for (engine::Object* child : object().children())
        child->setActive(show);
}

void ShowAfterXseconds::onStart() {
    after(static_cast<float>(secondsDelay), [this] {
        if (gobject)
            gobject->setActive(true);
    });
}

} // namespace core
