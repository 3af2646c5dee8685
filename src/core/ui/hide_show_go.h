#pragma once

#include "core/ui/radio_button.h"

namespace core {

/// Objects that are shown and hidden together.
class HideShowGO : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>> hideElements;
    /// Otherwise they keep running and are moved out of the camera's depth and back, so the calls must alternate.
    bool useSetActive = false;

    void hideShowElements(bool show);
};

/// Shows one set of objects while a radio button is selected, and another while it is not.
class HideShowIfBtnEnabled : public engine::Component {
public:
    engine::Handle<HideShowGO> showIfEnabled, hideIfEnabled;
    engine::Handle<RadioButton> radioBtn;

    void toggle();
};

/// Objects of which one at most is active.
class SetGOOnOff : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>> gameobjects;

    /// An index outside the list leaves them all off.
    void setAllOffExcept(int index);
};

} // namespace core
