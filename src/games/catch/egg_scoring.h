#pragma once

#include "engine/ui/text.h"

namespace games::catcher {

/// Catches in the current level.
class EggPoints : public engine::Component {
public:
    static inline int points = 0;
    static constexpr int goalPoints = 10;
    engine::Handle<engine::Text> label;

    /// The eleventh catch of a level starts the next one and counts no point.
    static void addPoint();
    static std::string labelText();

    void onCreate() override { points = 0; }
    void onUpdate() override;
};

/// The clock that runs down: catches add time, misses and hits take it away.
class EggTimer : public engine::Component {
public:
    static inline engine::Handle<EggTimer> instance;
    static constexpr float startingTime = 30, bonusTime = 5, penaltyTime = 5;

    float timer = startingTime; ///< Seconds; may go below 0 by a penalty.
    engine::Handle<engine::Text> label;

    /// "mm:ss", never below "00:00".
    static std::string format(float seconds);

    void onCreate() override;
    void onUpdate() override;
};

/// The level shown, stored and announced by a label that rushes up the screen.
class Level : public engine::Component {
public:
    static inline engine::Handle<Level> instance;
    static constexpr float stopLabelAt = 37, animateSpeed = 2, minAnimateSpeed = 13;
    static constexpr float labelStart = -300, labelEnd = 400; ///< Canvas points from the middle.

    int level = 1;
    engine::Handle<engine::Text> label;
    bool animateLabel = false;
    float currentAnimateSpeed = 0;

    void startAnimation();
    void onCreate() override;
    void onUpdate() override;
};

} // namespace games::catcher
