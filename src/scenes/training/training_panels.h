#pragma once

#include "scenes/kit/kit.h"
#include "training/session/training_manager.h"

/// The parts of the training screen. Each builds itself on a parent of the screen's size and tells the manager.
namespace scenes::trainingScreen {

inline constexpr kit::Place wholeScreen{0, 0, 1280, 720};
inline constexpr kit::Place taskPlace{32, 112, 380, 576};
inline constexpr kit::Place arenaPlace{436, 112, 576, 576};
inline constexpr kit::Place clockPlace{1040, 112, 208, 276};
inline constexpr kit::Place exitsPlace{1040, 412, 208, 188};
inline constexpr kit::Place alarmPlace{1040, 624, 208, 64};
/// Over the title, which it covers only during a workout.
inline constexpr kit::Place gymClockPlace{116, 24, 304, 64};

void addTaskPanel(engine::Object& stage, training::TrainingManager& manager);
/// After the task panel, whose texts it carries while the clock is out.
void addClock(engine::Object& stage, training::TrainingManager& manager);
void addGetReady(engine::Object& stage, training::TrainingManager& manager);
/// Also fills the manager's clip library.
void addWellDone(engine::Object& stage, training::TrainingManager& manager);
/// Returns the results panel.
training::SlideAnimation& addResults(engine::Object& screen, training::TrainingManager& manager);

} // namespace scenes::trainingScreen
