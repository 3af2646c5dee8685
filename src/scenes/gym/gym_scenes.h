#pragma once

#include "engine/scene/scenes.h"
#include "scenes/kit/kit.h"
#include "training/gym/gym_score_controler.h"
#include "training/gym/gym_session_timer_check.h"

namespace scenes {

void addGymScenes(engine::Scenes& catalogue);

void buildGymMenu(engine::Scene& scene);
void buildGymStart(engine::Scene& scene);
void buildGymModeBroker(engine::Scene& scene);
void buildGymScoreScreen(engine::Scene& scene);

/// Makes a screen part of a workout: it leaves for the broker or the score screen when the workout's timers end, and
/// shows the workout's time left at `clock` while one runs. A `provider` scores the screen's game at the workout's
/// end; without one the end stores nothing.
training::GymSessionTimerCheck& carryGymWatcher(engine::Object& screen, kit::Place clock,
                                                training::GymScoreControler* provider = nullptr);

} // namespace scenes
