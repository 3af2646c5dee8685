#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace core {

/// Shows a stored angle.
class StoredSettingIntegerText : public engine::Component {
public:
    std::string prefsKey;
    engine::Handle<engine::Text> valueText;

    void UpdateTextObject();

    void onStart() override { UpdateTextObject(); }
};

/// Shows a stored number in its object's `Text`.
class StoredSettingShowVal : public engine::Component {
public:
    std::string prefKey;
    bool isInt = false;

    void onStart() override;
};

/// Binds a slider to the stored smoothing factor, and shows that in hundredths.
class ChangeEMAonSliderChange : public engine::Component {
public:
    engine::Handle<engine::Slider> emaSlider;
    engine::Handle<engine::Text> valueText; ///< Optional.

    void updateValue();

    void onStart() override;

private:
    void showValue();
};

/// Binds a slider to the stored length of the older tilt manager's queue.
class ChangeLowestNonSliderChange : public engine::Component {
public:
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> valueText; ///< Optional.

    void updateValue();

    void onStart() override;

private:
    void showValue();
};

} // namespace core
