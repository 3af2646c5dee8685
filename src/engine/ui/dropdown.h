#pragma once

#include "engine/scene/template.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace engine {

/// Shows one of several options, and the list of them when clicked.
class Dropdown : public Control {
public:
    std::vector<std::string> options;
    Handle<Text> caption;
    Handle<Object> popup; ///< Inactive until it is opened.
    Handle<Object> list;  ///< Inside the popup; gets a copy of `row` for each option.
    Template row;         ///< Has a `Button` and, on it or below it, a `Text`.
    Signal<int> changed;

    int index() const { return index_; }
    /// Emits `changed` if it changes; an index without an option is ignored.
    void select(int index);
    void close() { popup->setActive(false); }

    void onClick() override;
    void onLayout() override;

private:
    int index_ = 0;
};

} // namespace engine
