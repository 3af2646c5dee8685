#pragma once

#include "engine/ui/input_field.h"
#include "games/scores/points_table.h"

namespace games {

/// A screen that a game opens with its result in the stored settings. It asks for a name if the result has earned a
/// rank, and then shows the table. A result of -1 only shows the table.
class ResultScreen : public engine::Component {
public:
    static constexpr int ranks = 5;

    engine::Handle<engine::Object> scoresList; ///< Inactive at first.
    engine::Handle<engine::Object> newName;    ///< Active at first.
    engine::Handle<engine::InputField> newNameInput;
    TextColumn scoresNameArray;
    int Pos = noRank; ///< The result's rank, until it is saved.
    std::string username;

    engine::Signal<int> entered; ///< With the rank, once the result is in the table.

    virtual void save();

    void onStart() override;

private:
    /// Reads the result and returns its rank.
    virtual int readResult() = 0;
    virtual void pushHighScore() = 0;
    virtual void fillTable() = 0;
    void showTable();
};

/// The catch game's highest levels.
class EggHighScore : public ResultScreen {
public:
    static constexpr const char* resultKey = "currentLevel"; ///< Int.

    TextColumn scoresLevelArray;
    int currentLevel = -1;

    /// The rank from 1, or `noRank`.
    static int isHighScore(int level);
    void save() override;
    static void exit();

private:
    int readResult() override;
    void pushHighScore() override;
    void fillTable() override;
};

/// The tower game's highest points.
class HighScore : public ResultScreen, public PointsTable {
public:
    static constexpr const char* resultKey = "currentPoints"; ///< Float.

    float currentPoints = -1;

private:
    int readResult() override;
    void pushHighScore() override { ranking().push(Pos, username, currentPoints); }
    void fillTable() override { fillRows(scoresNameArray); }
};

} // namespace games
