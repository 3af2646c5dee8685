#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace games {

/// A motion game's best scores, without names.
class HighscoreUI : public engine::Component {
public:
    std::string GameName; ///< Each game has a list of its own.
    /// Each row has a `Text`; its first child has the score's `Text`, its second the marker's `Image`.
    std::vector<engine::Handle<engine::Object>> _scoresArray;
    engine::Color _otherScoreColor;
    engine::Color _yourScoreColor{1, 0.5f, 0, 1};

    /// Enters the score if it beats one in the list, and marks every row that equals it. Call it once for a result.
    void UpdateHighscoreList(int currentScore);

    void onCreate() override;

private:
    void showRow(engine::Object& row, int score, bool yours) const;
};

} // namespace games
