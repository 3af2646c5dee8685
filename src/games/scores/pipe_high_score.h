#pragma once

#include "engine/ui/input_field.h"
#include "games/scores/points_table.h"

namespace games {

/// Asks a guest for a name. Its object also has a `MaterialDialog`.
class HighScoreDialog : public engine::Component {
public:
    std::string tempName;
    engine::Handle<engine::InputField> inputName;

    /// An empty field stands for "Guest".
    void SaveNameToTempName();
};

/// The pipe game's table, which stands on its end menu.
class PipeHighScore : public engine::Component, public PointsTable {
public:
    TextColumn scoresNameArray;
    std::vector<engine::Handle<engine::Object>> highLighters; ///< One marker a row.
    engine::Handle<HighScoreDialog> highScoreDialog;
    std::string username;

    /// Enters the result under the signed-in user's name. For a guest it stops time and shows the name dialog, whose
    /// button must start time again.
    void save(int rank, float points);
    void SaveFromDialog();
    void clearHighLighters();

    void onStart() override;

private:
    void pushHighScore();

    int tempPos = noRank; ///< Of the result that waits to be entered.
    float tempPoints = 0;
    bool entered_ = false;
};

} // namespace games
