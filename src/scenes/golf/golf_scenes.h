#pragma once

#include "engine/scene/scenes.h"
#include "scenes/kit/kit.h"

namespace scenes {

/// Golf's level select, countdown, the courses for one and two players, and the screens between them.
void addGolfScenes(engine::Scenes& catalogue);

/// A course for one ball, or for two.
void buildGolfCourse(engine::Scene& scene, bool twoPlayers);

/// Lets a golf screen end a workout's golf session: the workout's time left shows at `clock`, and when the workout runs
/// out there, the course that golf has reached is its score.
void carryGolfWatcher(kit::Object& screen, kit::Place clock);

/// Where the workout's time left shows on golf's screens that have a title, clear of it.
inline constexpr kit::Place golfClockOnPages{1016, 24, 232, 64};

} // namespace scenes
