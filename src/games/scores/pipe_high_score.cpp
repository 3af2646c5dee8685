/*
 * Enters a pipe game result in the table, at once for a signed-in user or after the name dialog
 * for a guest. The rank and points wait in tempPos and tempPoints meanwhile, and both paths end in
 * pushHighScore.
 */
#include "games/scores/pipe_high_score.h"

#include "accounts/local/login_helper.h"
#include "core/texts/text.h"
#include "core/ui/dialogs.h"
#include "engine/services/time.h"

namespace games {

void HighScoreDialog::SaveNameToTempName() {
    tempName = inputName->text().empty() ? core::text("Guest") : inputName->text();
}

void PipeHighScore::onStart() {
    fillRows(scoresNameArray);
    // The end menu may activate the table and enter a result in one frame, before this start.
    if (!entered_)
        clearHighLighters();
}

void PipeHighScore::save(int rank, float points) {
    tempPos = rank;
    tempPoints = points;
    const auto& user = accounts::LoginHelper::currentUser;
    if (!user || user->username == "GUEST") {
        engine::time().setScale(0);
        highScoreDialog->object().require<core::MaterialDialog>().ShowHideDialog(true);
        return;
    }
    username = user->username;
    pushHighScore();
}

void PipeHighScore::SaveFromDialog() {
    // SaveNameToTempName must have run before this, or the dialog's earlier tempName is entered.
    username = highScoreDialog->tempName;
    pushHighScore();
}

void PipeHighScore::pushHighScore() {
    // Taking the rank out clears it, so a second call for the same result finds noRank and returns
    // instead of pushing the entry twice.
    const int rank = std::exchange(tempPos, noRank);
    if (rank < 1 || rank > ranking().ranks)
        return;
    ranking().push(rank, username, tempPoints);
    entered_ = true;
    highLighters.at(rank - 1)->setActive(true);
    fillRows(scoresNameArray);
}

void PipeHighScore::clearHighLighters() {
    for (const auto& marker : highLighters)
        marker->setActive(false);
}

} // namespace games
