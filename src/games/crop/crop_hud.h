#pragma once

#include "engine/scene/object.h"

namespace engine {
class Slider;
class Text;
class Button;
} // namespace engine

namespace games::crop {

/// A reaping share with its fill bars, on the result screen.
class ShowScore : public engine::Component {
public:
    enum class Type { Wheat, Corn, Total };
    Type type = Type::Wheat;

    void onStart() override;
    void onUpdate() override;
};

/// A reaping share on the HUD; the total is rounded and follows free ride's balance while riding free.
class ShowScoreOverlay : public engine::Component {
public:
    enum class Type { Wheat, Corn, Total };
    Type type = Type::Wheat;

    void onStart() override;
    void onUpdate() override;
};

/// The game clock: the time played on the result screen, the time left on the HUD, the whole ride in free ride.
class ShowTime : public engine::Component {
public:
    bool menuClock = false;

    void onStart() override;
    void onUpdate() override;
};

/// Counts a crop once, when it has passed the player while a game runs.
class CountPassed : public engine::Component {
public:
    static constexpr float passedDepth = -4.5f;
    bool marked = false;

    void onUpdate() override;
};

/// A fixed label of the custom menu.
class TextMarker : public engine::Component {
public:
    enum class Type {
        DiffLevelTitle,
        TimeTitle,
        RLTitle,
        DiffLevelMax,
        DiffLevelMid,
        DiffLevelMin,
        TimeMax,
        TimeMin,
        RLMax,
        RLMin
    };
    Type type = Type::DiffLevelTitle;

    void onStart() override;
};

/// Marks the labels that slider movers write.
struct CurrentSliderText : engine::Component {};
struct CurrentRightSliderText : engine::Component {};
struct CurrentLeftSliderText : engine::Component {};

/// Writes a slider's value over its knob.
class SliderMover : public engine::Component {
public:
    engine::Handle<engine::Slider> sl;
    engine::Handle<engine::Text> t;
    engine::Handle<engine::Object> xPos;

    void onCreate() override;
    void onUpdate() override;

protected:
    virtual float startValue() const = 0;
    virtual std::string label(float value) const = 0;
};

class TimeSliderMover : public SliderMover {
protected:
    float startValue() const override;
    std::string label(float value) const override;
};

class DiffSliderMover : public SliderMover {
protected:
    float startValue() const override;
    std::string label(float value) const override;
};

/// Writes the wheat and corn percentages at either side of the balance slider.
class CropSliderMover : public engine::Component {
public:
    static constexpr float labelTravel = 190;
    engine::Handle<engine::Slider> sl;
    engine::Handle<engine::Text> tr, tl;
    engine::Handle<engine::Object> xPosR, xPosL;

    void onCreate() override;
    void onUpdate() override;
};

/// Moves the highlight under the chosen difficulty.
class DiffLevelChooser : public engine::Component {
public:
    static constexpr float step = 190;
    engine::Handle<engine::Object> selector;

    void onCreate() override;
    void onUpdate() override;
};

/// Shows the difficulty row only on the custom menu.
class SetupToggle : public engine::Component {
public:
    engine::Handle<engine::Object> setupJustDiffLevel, setupOtherSettings;

    void onStart() override;
    void onUpdate() override;
};

/// Makes its first button the result screen's "Try Again?".
class ToggleButtons : public engine::Component {
public:
    void onStart() override;
};

} // namespace games::crop
