/*
 * Keeps one game's stored score list and its rows on the screen in step. A new score is pushed
 * into the ranking first, and then the rows are redrawn from the stored values, so the table shows
 * the list with the result already in it.
 */
#include "games/scores/highscore_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/scores/ranking.h"

namespace games {
namespace {

constexpr std::size_t scoreChild = 0, markerChild = 1;

} // namespace

void HighscoreUI::onCreate() {
    for (const auto& row : _scoresArray)
        row->child(markerChild).require<engine::Image>().color = _yourScoreColor;
}

void HighscoreUI::UpdateHighscoreList(int currentScore) {
    const Ranking<int> list{.scorePrefix = GameName + "_highscore_$",
                            .ranks = static_cast<int>(_scoresArray.size()),
                            .ties = Ranking<int>::Ties::GoBelow};
    if (const int rank = list.rankOf(currentScore); rank != noRank)
        list.push(rank, {}, currentScore);
    // Every rank is written back, so one that was never stored now holds 0. With 50, 40, 30 and a
    // result of 40, the list becomes 50, 40, 40 and both 40s are marked; a 0 is not, as it also
    // stands for an empty rank.
    for (int rank = 1; rank <= list.ranks; ++rank) {
        const int score = list.scoreAt(rank);
        list.store(rank, {}, score);
        showRow(*_scoresArray[rank - 1], score, score == currentScore && score != 0);
    }
    engine::settings().save();
}

void HighscoreUI::showRow(engine::Object& row, int score, bool yours) const {
    auto& scoreText = row.child(scoreChild).require<engine::Text>();
    scoreText.text = std::to_string(score);
    scoreText.color = row.require<engine::Text>().color = yours ? _yourScoreColor : _otherScoreColor;
    row.child(markerChild).setActive(yours);
}

} // namespace games
