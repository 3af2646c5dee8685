#pragma once

#include "games/scores/highscore_ui.h"
#include "games/scores/pipe_high_score.h"
#include "games/scores/result_screens.h"
#include "scenes/kit/kit.h"

/// The high-score tables, ready to place. Give a table 56 points of height for each row, and 440 of width with names.
namespace scenes {

/// The whole scene "EggHighScore". Both its buttons lead to "EggMenu".
void buildCatchScores(engine::Scene& scene);

/// A whole screen for the tower's result, under that pair of key prefixes.
void buildTowerScores(engine::Scene& scene, std::string pointsPrefix, std::string namePrefix, const kit::Action& back);

/// With its name dialog, whose button "SaveScore" enters the result and starts time again. Set its key prefixes.
games::PipeHighScore& pipeScores(kit::Object& parent, kit::Place place, int ranks = 5);

/// Set its `GameName`.
games::HighscoreUI& motionScores(kit::Object& parent, kit::Place place, int ranks = 5);

} // namespace scenes
