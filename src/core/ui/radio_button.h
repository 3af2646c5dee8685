#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace core {

/// Makes its object's `Button` one that stays down. The scene decides what a click does: it releases no others.
class RadioButton : public engine::Component {
public:
    int value = 0;
    engine::Color pressedColor; ///< For its `Image` while selected, unless it has a `UIGradient` to switch on.
    bool isselected = false;
    bool toggleInteractable = true; ///< While selected it takes no clicks.
    /// With `isselected`, whenever it is set: for a look that goes beyond the colour.
    engine::Signal<bool> selectionShown;

    void setBtnDown() { select(true); }
    void setBtnUp() { select(false); }
    void toggle() { select(!isselected); }
    bool isSelected() const { return isselected; }
    int getValue() const { return value; }

    void onStart() override;

private:
    void select(bool selected);
    void rememberLook();
    void showSelection();

    engine::Color notPressedColor;
    bool isUIGradiant = false;
    bool lookRemembered_ = false;
};

/// A group of radio buttons whose choice can be stored.
class RadioButtonsList : public engine::Component {
public:
    static constexpr int none = -1;

    std::string prefs_name; ///< A key of the stored settings.
    std::vector<engine::Handle<RadioButton>> rbtns;

    void setAllUp();
    /// Both are of the first selected button, or `none`.
    int getCurrentSelectedIndex() const;
    int getCurrentSelectedIndexValue() const;
    void SavePrefsValue() const;
};

/// On a button that may be pressed once several radio groups all have a choice.
class UIsetWrapper : public engine::Component {
public:
    std::vector<engine::Handle<RadioButtonsList>> radioBtnsLists;

    void SaveChoices() const;
    /// Makes the button interactable if they have.
    void isAllChoicesSelected();
};

} // namespace core
