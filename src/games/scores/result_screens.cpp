/*
 * Runs the result screens from the stored result to the finished table. The start reads the result
 * and its rank; without a rank the table shows at once, otherwise the name entry stays until save
 * pushes the result and switches over. The derived classes supply the reading, pushing and
 * filling.
 */
#include "games/scores/result_screens.h"

#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"

namespace games {
namespace {

Ranking<int> highestLevels() {
    return {"EggHighScoresLevel", "EggHighScoresName", ResultScreen::ranks};
}

} // namespace

void ResultScreen::onStart() {
    Pos = readResult();
    if (Pos == noRank)
        showTable();
    fillTable();
}

void ResultScreen::save() {
    if (Pos != noRank) {
        username = newNameInput->text();
        pushHighScore();
        // Pos is cleared only after pushHighScore has used it. A further save then skips the push
        // and just shows the table.
        entered.emit(std::exchange(Pos, noRank));
    }
    fillTable();
    showTable();
}

void ResultScreen::showTable() {
    newName->setActive(false);
    scoresList->setActive(true);
}

int EggHighScore::isHighScore(int level) {
    return highestLevels().rankOf(level);
}

void EggHighScore::save() {
    core::ManagerScript::logcat("save!");
    ResultScreen::save();
}

void EggHighScore::exit() {
    core::MasterManager::changeScene("EggMenu");
}

int EggHighScore::readResult() {
    // A missing result reads as -1, which is below the 0 of an empty rank and so earns no place.
    currentLevel = engine::settings().getInt(resultKey, -1);
    core::ManagerScript::logcat("current level: {}", currentLevel);
    return isHighScore(currentLevel);
}

void EggHighScore::pushHighScore() {
    highestLevels().push(Pos, username, currentLevel);
}

void EggHighScore::fillTable() {
    const Ranking<int> list = highestLevels();
    for (int rank = 1; rank <= ranks; ++rank) {
        // The 1 is for display only: a rank never stored shows "Level 1", while rankOf compares
        // against 0.
        scoresLevelArray.at(rank - 1)->text = "Level " + std::to_string(list.scoreAt(rank, 1));
        scoresNameArray.at(rank - 1)->text = list.nameAt(rank, "<<NAME>>");
    }
}

int HighScore::readResult() {
    currentPoints = engine::settings().getFloat(resultKey, -1);
    return isHighScore(currentPoints);
}

} // namespace games
