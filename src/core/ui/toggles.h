#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/toggle.h"

namespace core {

/// A button that steps through several states, each with an icon and a text.
class ToggleBtn : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>> icons;
    std::vector<std::string> texts; ///< Text keys; there are as many states as these.
    engine::Handle<engine::AudioSource> clickSource;
    int state = 0;

    void Toggle();
    /// Silently. A state that does not exist counts as the first.
    void setSpecificState(int newState);

    void onStart() override { state = 0; }
};

/// Shows one of two pictures in its object's `Image`.
class BtnImageToggle : public engine::Component {
public:
    bool isOn = false;
    std::string onSprite, offSprite;

    void toggle();
    void setSprite(bool on);
};

/// A toggle that its parent's whole area switches. The first `Image` at or below it shows only while it is off.
class MaterialToggle : public engine::Toggle {
public:
    void Toggle() { setOn(!isOn()); }

    void onStart() override;
    void onLayout() override;
};

} // namespace core
