/*
 * Builds the high-score tables and the name prompts that go with them. The public builders share
 * one layout path: rowsIn divides a holder's height among the ranks, addRow fills a row and
 * collects handles to its texts and marker, and the builder passes those handles to a component
 * from `games`. The catch and tower screens go through resultPanels, with a list card and a name
 * card; the pipe table sits inside another scene and asks for the name in a dialog. Nothing here
 * reads or stores a score.
 */
#include "scenes/games/score_tables.h"

#include "core/navigation/basic_functions.h"
#include "core/ui/dialogs.h"
#include "engine/audio/audio.h"

namespace scenes {
namespace {

using kit::Object;
using kit::Place;
namespace theme = kit::theme;

// Shared by the result screen's field and the dialog's, so a name has the same limit whichever way
// it is entered.
constexpr std::size_t longestName = 16;

// Parallel lists: index i belongs to rank i + 1. `names` stays empty for a table built without
// names.
struct Rows {
    std::vector<engine::Handle<Object>> rows, markers;
    games::TextColumn scores, names;
};

/// The rank is the row's own text; its children are the score, the marker and, perhaps, the name.
void addRow(Rows& table, Object& parent, int rank, Place place, bool withName) {
    // Child places are relative to the row, which is already inset by 24 on both sides. With
    // names, a plate 632 wide gives a row of 584: the score takes the last 198.56, the trophy
    // starts at 345.44, and the name runs from 48 for 289.44, ending 8 short of the trophy.
    constexpr float side = 24, rankWidth = 48, markerSize = 32;
    const kit::Type type = place.height >= 64 ? kit::type::heading : kit::type::label;
    const float width = place.width - 2 * side, scoreWidth = withName ? width * 0.34f : width / 2;
    const float markerLeft = width - scoreWidth - markerSize - 8;

    Object& plate = kit::box(parent, theme::control, place, theme::controlRadius).object();
    Object& row =
        kit::text(plate, kit::literal(std::to_string(rank)), type.in(theme::secondary), {side, 0, width, place.height})
            .object();
    table.rows.emplace_back(row);
    table.scores.emplace_back(kit::text(row, {}, type.right(), {width - scoreWidth, 0, scoreWidth, place.height}));
    Object& marker =
        kit::picture(row, "icons/trophy", {markerLeft, (place.height - markerSize) / 2, markerSize, markerSize},
                     theme::highlight)
            .object();
    // Starts hidden; on the result screens the `entered` handler in resultPanels shows it for the
    // rank just reached.
    marker.setActive(false);
    table.markers.emplace_back(marker);
    if (withName)
        table.names.emplace_back(kit::text(row, {}, type, {rankWidth, 0, markerLeft - rankWidth - 8, place.height}));
}

Rows rowsIn(Object& holder, int ranks, bool withNames) {
    constexpr float gap = 8;
    const Place whole = kit::inside(holder);
    // n rows have n - 1 gaps, so one gap is added before dividing and taken off again from the row
    // height. Five rows in 388 points: pitch 79.2, height 71.2, and the last row ends at 4 * 79.2
    // + 71.2 = 388.
    const float pitch = (whole.height + gap) / static_cast<float>(ranks);
    Rows table;
    for (int index = 0; index < ranks; ++index)
        addRow(table, holder, index + 1, {0, static_cast<float>(index) * pitch, whole.width, pitch - gap}, withNames);
    return table;
}

engine::InputField& nameField(Object& parent, Place place) {
    auto& field = kit::inputField(parent, "ScoreName", place);
    field.maxCharacters = longestName;
    return field;
}

Object& nameEntry(Object& body, games::ResultScreen& screen) {
    Object& card = kit::card(body, kit::middle(body, 640, 460));
    kit::picture(card, "games/cup", {230, 28, 180, 150});
    kit::text(card, "NewHighScore", kit::type::title.centred(), {32, 190, 576, 56});
    screen.newNameInput = nameField(card, {32, 276, 576, theme::touch});
    const auto save = engine::bind(screen, &games::ResultScreen::save);
    // The field's submit and the button below carry the same bound save, so either one finishes
    // the entry.
    screen.newNameInput->submitted.add(save);
    kit::primaryButton(card, "SaveScore", save, {32, 364, 576, theme::touch});
    return card;
}

/// Returns the score texts.
games::TextColumn resultPanels(const kit::Page& page, games::ResultScreen& screen, kit::Action done) {
    Object& card = kit::card(page.body, kit::middle(page.body, 1000, 540));
    kit::picture(card, "games/cup", {24, 130, 288, 240});
    const Rows table = rowsIn(kit::holder(card, "Ranks", {336, 32, 632, 388}), games::ResultScreen::ranks, true);
    kit::primaryButton(card, "OK", std::move(done), {336, 444, 632, theme::touch});
    // The list starts hidden while the name card stays active. Both are centred in the same body
    // and would overlap if shown together.
    card.setActive(false);

    screen.scoresList = card;
    screen.scoresNameArray = table.names;
    screen.newName = nameEntry(page.body, screen);
    // The handles are copied into the handler because `table` is gone by the time it fires. Ranks
    // count from 1, so rank 1 lights markers[0]; a rank outside the table makes `at` throw.
    screen.entered.add([markers = table.markers](int rank) {
        markers.at(rank - 1)->setActive(true);
        engine::playOnce(engine::AudioClip("ui/success"));
    });
    // Returned rather than assigned, because the two screens keep these texts in different fields,
    // scoresLevelArray and scoresTimeArray.
    return table.scores;
}

games::HighScoreDialog& nameDialog(Object& parent, games::PipeHighScore& scores) {
    const kit::Dialog dialog = kit::dialog(parent, "NameDialog", "NewHighScore", {560, theme::touch});
    dialog.root.add<core::MaterialDialog>();
    auto& asker = dialog.root.add<games::HighScoreDialog>();
    asker.inputName = nameField(dialog.body, kit::inside(dialog.body));

    // The handlers are added in the order the work needs: the asker takes the typed name, then the
    // table saves, time starts again and the dialog closes.
    auto& save = kit::primaryButton(dialog.actions, "SaveScore",
                                    engine::bind(asker, &games::HighScoreDialog::SaveNameToTempName));
    save.clicked.add(engine::bind(scores, &games::PipeHighScore::SaveFromDialog));
    save.clicked.add(core::BasicFunctions::Unpause);
    save.clicked.add(kit::hide(dialog.root));
    // Submitting the field goes through the button's own click, so it sets off the whole chain
    // above and not just the first step.
    asker.inputName->submitted.add(engine::bind(save, &engine::Button::onClick));
    return asker;
}

} // namespace

void buildCatchScores(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "HighScores", games::EggHighScore::exit);
    auto& screen = page.screen.add<games::EggHighScore>();
    screen.scoresLevelArray = resultPanels(page, screen, games::EggHighScore::exit);
}

void buildTowerScores(engine::Scene& scene, std::string pointsPrefix, std::string namePrefix, const kit::Action& back) {
    const kit::Page page = kit::page(scene, "HighScores", back);
    auto& screen = page.screen.add<games::HighScore>();
    screen.highScorePrefPoints = std::move(pointsPrefix);
    screen.highScorePrefName = std::move(namePrefix);
    screen.scoresTimeArray = resultPanels(page, screen, back);
}

games::PipeHighScore& pipeScores(Object& parent, Place place, int ranks) {
    Object& holder = kit::holder(parent, "Ranks", place);
    const Rows table = rowsIn(holder, ranks, true);
    auto& scores = holder.add<games::PipeHighScore>();
    scores.scoresTimeArray = table.scores;
    scores.scoresNameArray = table.names;
    scores.highLighters = table.markers;
    // Built once the component exists, since the dialog's save button is bound to it.
    scores.highScoreDialog = nameDialog(holder, scores);
    return scores;
}

games::HighscoreUI& motionScores(Object& parent, Place place, int ranks) {
    Object& holder = kit::holder(parent, "Ranks", place);
    auto& scores = holder.add<games::HighscoreUI>();
    // This component takes whole rows instead of separate score texts. Without names the score
    // column widens to half the row.
    scores._scoresArray = rowsIn(holder, ranks, false).rows;
    scores._otherScoreColor = theme::text;
    scores._yourScoreColor = theme::highlight;
    return scores;
}

} // namespace scenes
