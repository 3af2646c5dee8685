#pragma once

#include "scenes/kit/kit.h"
#include "training/menus/main_menu_manager.h"
#include "training/menus/tab_manager.h"
#include "training/menus/test_launchers.h"
#include "training/tasks/task_catalogue.h"

/// Each of these fills one pane of the main menu, which has the size of `kit::bodyPlace`.
namespace scenes {

void buildTrainingTab(engine::Object& pane, training::MainMenuManager& menu);
void buildTestsTab(engine::Object& pane, training::MainMenuManager& menu, training::StartTestManager& tests,
                   const training::TaskCatalogue& catalogue);
void buildDifficultyTab(engine::Object& pane, training::TabManager& tabs, training::StartTestManager& tests,
                        const training::TaskCatalogue& catalogue);
void buildGamesTab(engine::Object& pane);

} // namespace scenes
