#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <vector>

namespace Marblo {

/// Every button of the game's menus: swells while pressed, pulses while hovered, and reports its click to the state
/// on top of the stack before it plays its sound.
class GUIButton : public engine::Component {
public:
    static constexpr float kScaleRange = 0.15f;
    static constexpr float kScaleFrequency = 6.0f;
    static constexpr float kPressedScale = 0.5f;
    static constexpr float kTransitionSpeed = 0.09f;

    engine::AudioClip OnClicked;
    static inline std::vector<engine::Handle<engine::Object>> allActiveButtons;

    bool hover = false;
    bool press = false;
    float currentScale = 1;
    double hoverStartTime = 0;
    engine::Vec3 startingScale{1};

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

    void PointerDown() { press = true; }
    void PointerUp();
    void PointerEnter();
    void PointerExit();
    /// What a pointer click does.
    void Click();

private:
    void forget();
    std::vector<engine::Subscription> listening_;
};

/// The root of every menu template.
class BaseMenu : public engine::Component {
public:
    static constexpr float kRenderDepth = 10.0f;
    static inline const engine::Vec3 MenuOffset{0, 0, 10};

    void onCreate() override;
};

/// Marks scenery that must not show during play.
class HideDuringGameplay : public engine::Component {
public:
    static void OnGameplayStateChange(bool inGameplay);
};

} // namespace Marblo
