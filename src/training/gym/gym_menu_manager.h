#pragma once

#include "core/ui/radio_button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "training/gym/timer_interrupt_general.h"

// What the gym's menus are made of.
namespace training {

struct GymModeManager {
    static constexpr std::array DIFFICULTY_KEYNAMES{"Easy", "Medium", "Hard"};
};

/// Stands where a workout's clock belongs; it does nothing of its own.
class GymModeTimer : public engine::Component {};

/// Leaves the gym's menu, and takes its inactivity timer away first, so that it cannot cut into what follows.
class GymMenuManager : public engine::Component {
public:
    engine::Handle<TimerInterruptGeneral> inactiveTimer;
    float inActiveTimerTime = 0; ///< Seconds; 0 or less starts none.

    static void BackToMenu();
    static void changeScene(const std::string& scene);

    void onStart() override;
};

/// The switch that makes the gym the menu of the Home and Kids views.
class GymModeBtn : public engine::Component {
public:
    engine::Handle<engine::Toggle> toggle;

    static void toggleGymMode(bool value);

    void onStart() override;
};

/// Makes the gym's menu a fresh start for the next person: nobody signed in, and the login asked for again.
class GymResetSettings : public engine::Component {
public:
    void onStart() override;
};

/// Names the chosen workout: "6-Minute Easy Workout".
class GymStartDescText : public engine::Component {
public:
    engine::Handle<core::RadioButtonsList> timeRadios, levelRadios;
    engine::Handle<engine::Text> textTitle, textDesc;

    static std::string titleFor(int seconds, int level);
    static std::string descriptionFor(int seconds);
    void fetchTextDataAndPublish();

    void onStart() override { fetchTextDataAndPublish(); }
};

/// Takes its object away during a workout, or wherever the gym's clocks count.
class DestroyIfGym : public engine::Component {
public:
    void onStart() override;
};

/// Keeps its object only while a workout runs.
class DestroyIfNotOnAutoTrainer : public engine::Component {
public:
    void onStart() override;
};

} // namespace training
