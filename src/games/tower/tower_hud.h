#pragma once

#include "engine/services/date_time.h"
#include "engine/ui/text.h"

#include <string>

namespace games {

/// The stored settings through which the tower hands its result to its table.
struct TowerKeys {
    static constexpr const char* points = "currentPoints"; ///< Float; -1 only shows the table.
    static constexpr const char* time = "currentTime";     ///< Float, seconds; -1 when opened from the menu.
    static constexpr const char* scene = "TowerHighScore";
};

/// The floors that have left at the top.
class Points : public engine::Component {
public:
    static constexpr float speedUpPerPoint = 0.0001f; ///< Units a step.

    static inline engine::Handle<Points> instance;
    static inline int points = 0;

    engine::Handle<engine::Text> label;

    void onStart() override;
    void onUpdate() override;

    static void AddPoint();
};

/// The time played, by the wall clock.
class TowerTimer : public engine::Component {
public:
    static inline engine::Handle<TowerTimer> instance;
    static inline double timer = 0; ///< Seconds.

    engine::Handle<engine::Text> label;
    engine::DateTime timeStart;

    void onStart() override;
    void onStep() override;
};

} // namespace games
