/*
 * Rebuilds the list of options on each click and ties each entry's button to select, which closes
 * the popup.
 */
#include "engine/ui/dropdown.h"

namespace engine {

void Dropdown::select(int index) {
    close();
    // The range is tested first, so a bad index leaves index_ alone; choosing the current option
    // emits nothing.
    if (index >= 0 && index < std::ssize(options) && std::exchange(index_, index) != index)
        changed.emit(index);
}

void Dropdown::onClick() {
    for (Object* earlier : list->children())
        earlier->destroy();
    for (int i = 0; i < std::ssize(options); ++i) {
        Object& entry = spawn(row, *list);
        entry.getInChildren<Text>()->text = options[i];
        entry.require<Button>().clicked.add(bind(*this, &Dropdown::select, i));
    }
    popup->setActive(true);
}

void Dropdown::onLayout() {
    caption->text = index_ < std::ssize(options) ? options[index_] : "";
}

} // namespace engine
