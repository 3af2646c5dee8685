/*
 * Builds the screen where a workout's length and level are chosen and the workout is started. Each
 * choice is a group of radio buttons tied to a stored setting; a click saves the group's value and
 * then has the summary text fetched again. StartGymModeScript holds the groups, the tasks, the
 * presets and the timer, and runs when the start button is pressed. The summary has to be built
 * before the choices, because each option's click handler refers to its text.
 */
#include "core/stored_setting_keys.h"
#include "engine/services/settings.h"
#include "scenes/gym/gym_scenes.h"
#include "scenes/kit/option_card.h"
#include "training/gym/gym_menu_manager.h"
#include "training/gym/gym_sessions_manager.h"
#include "training/gym/start_gym_mode_script.h"

namespace scenes {
namespace {

using core::RadioButtonsList;
using core::StoredSettingKeys;
using engine::Object;
using training::GymSessionsPresets;
namespace theme = kit::theme;
namespace type = kit::type;

constexpr float choiceWidth = 760;
// Three options and the two gaps between them fill the card between its margins; a fourth would
// not fit at this width.
constexpr float optionWidth = (choiceWidth - 2 * theme::margin - 2 * theme::gap) / 3;
constexpr float summaryWidth = 432;
// Indexed by level in levelChoice, so there must be at least as many colours as
// DIFFICULTY_KEYNAMES has entries.
constexpr std::array levelColors{theme::accent, theme::highlight, theme::danger};

/// Chooses the stored value's button, or the first where the stored value is none of theirs.
void chooseStored(RadioButtonsList& group, const char* key) {
    // The group must already have a button, because front() serves both as the default for a
    // missing setting and as the fallback below. That is why this is called after the loops that
    // add the options.
    const int stored = engine::settings().getInt(key, group.rbtns.front()->value);
    const auto match =
        std::ranges::find_if(group.rbtns, [stored](const auto& button) { return button->value == stored; });
    (match == group.rbtns.end() ? group.rbtns.front() : *match)->setBtnDown();
}

// The heading takes 48 from `top` and the row 176 from top + 60. With tops of 24 and 300 the rows
// cover 84 to 260 and 360 to 536, within the card's 576.
RadioButtonsList& choiceRow(Object& card, float top, const char* heading, const char* key) {
    kit::text(card, heading, type::heading, {theme::margin, top, choiceWidth - 2 * theme::margin, 48});
    Object& row = kit::row(card, {theme::margin, top + 60, choiceWidth - 2 * theme::margin, 176});
    auto& group = row.add<RadioButtonsList>();
    group.prefs_name = key;
    return group;
}

// Saving comes before fetching, so a text made from the stored settings shows the new choice and
// not the one before it.
void onChosen(RadioButtonsList& group, training::GymStartDescText& text, Object& option) {
    option.require<engine::Button>().clicked.add([chosen = engine::Handle(&group), shown = engine::Handle(&text)] {
        chosen->SavePrefsValue();
        shown->fetchTextDataAndPublish();
    });
}

RadioButtonsList& lengthChoice(Object& card, training::GymStartDescText& text) {
    RadioButtonsList& group = choiceRow(card, 24, "GymHowLong", StoredSettingKeys::PREF_DURATION);
    for (const int seconds : GymSessionsPresets::workoutSeconds) {
        // Whole minutes only: 600 seconds give 10 and an object named Minutes10, while 90 would
        // show as 1.
        const std::string minutes = std::to_string(seconds / 60);
        Object& option = kit::optionCard(group.object(), group, "Minutes" + minutes, {.width = optionWidth});
        // The button holds seconds, not the minutes shown, and chooseStored compares this value
        // with the stored setting.
        option.require<core::RadioButton>().value = seconds;
        kit::text(option, kit::literal(minutes), type::huge.centred(), {16, 16, optionWidth - 32, 100});
        kit::text(option, "GymMinutes", type::note.centred(), {16, 116, optionWidth - 32, 40});
        onChosen(group, text, option);
    }
    chooseStored(group, StoredSettingKeys::PREF_DURATION);
    return group;
}

RadioButtonsList& levelChoice(Object& card, training::GymStartDescText& text) {
    RadioButtonsList& group = choiceRow(card, 300, "GymHowHard", StoredSettingKeys::PREF_DIFFICULTY);
    for (std::size_t level = 0; level < training::GymModeManager::DIFFICULTY_KEYNAMES.size(); ++level) {
        const char* key = training::GymModeManager::DIFFICULTY_KEYNAMES[level];
        Object& option = kit::optionCard(group.object(), group, key, {.width = optionWidth});
        // The dot shrinks with each level, 56, 44, then 32, while its middle stays at 68, the
        // middle of the 80 high disc behind it (28 + 40).
        const float size = 56 - 12 * static_cast<float>(level);
        const float middle = optionWidth / 2;
        kit::box(option, levelColors[level].withAlpha(0.2f), {middle - 40, 28, 80, 80}, 40);
        kit::box(option, levelColors[level], {middle - size / 2, 68 - size / 2, size, size}, size / 2).outline = 4;
        kit::text(option, key, type::heading.centred(), {16, 116, optionWidth - 32, 44});
        onChosen(group, text, option);
    }
    chooseStored(group, StoredSettingKeys::PREF_DIFFICULTY);
    return group;
}

void steps(Object& card) {
    // Three lines of 56 take 168 of the 208, which leaves 40 for the two gaps. The lines need
    // their own height, because 0 would mean a share of the column.
    Object& list = kit::column(card, {theme::margin, 232, summaryWidth - 2 * theme::margin, 208}, theme::smallGap);
    const std::array<std::pair<const char*, engine::Color>, 3> shown{
        {{"GymStepTraining", theme::accent}, {"GymStepBalance", theme::series}, {"GymStepGolf", theme::highlight}}};
    for (std::size_t step = 0; step < shown.size(); ++step) {
        Object& line = kit::holder(list, shown[step].first, {.height = 56});
        kit::box(line, shown[step].second, {0, 8, 40, 40}, 20);
        kit::text(line, kit::literal(std::to_string(step + 1)), type::label.centred().in(theme::background),
                  {0, 8, 40, 40});
        kit::text(line, shown[step].first, type::body, {56, 0, summaryWidth - 2 * theme::margin - 56, 56});
    }
}

} // namespace

void buildGymStart(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "GymStartTitle", training::GymMenuManager::BackToMenu);
    Object& logic = scene.create("StartGymMode");
    logic.add<training::GymSessionsManager>();
    auto& start = logic.add<training::StartGymModeScript>();
    // Loaded once and given to both the library and the presets, so that both work from the same
    // tasks.
    const auto catalogue = training::TaskCatalogue::load();
    start.tasksLibrary = logic.add<training::TasksLibrary>(catalogue);
    auto& presets = logic.add<GymSessionsPresets>();
    presets.load(catalogue);
    start.sessionsPresets = presets;
    start.timerInterrupt = scene.create("WorkoutTimer").add<training::GymSessionTimerInterrupt>();

    Object& summary = kit::card(page.body, {choiceWidth + theme::gap, 0, summaryWidth, 576});
    auto& text = summary.add<training::GymStartDescText>();
    text.textTitle =
        kit::text(summary, {}, type::heading.top(), {theme::margin, 28, summaryWidth - 2 * theme::margin, 84});
    text.textDesc =
        kit::text(summary, {}, type::note.top(), {theme::margin, 120, summaryWidth - 2 * theme::margin, 100});
    steps(summary);
    kit::primaryButton(summary, "GymStart", engine::bind(start, &training::StartGymModeScript::StartGymMode),
                       {theme::margin, 468, summaryWidth - 2 * theme::margin, 76});

    Object& choices = kit::card(page.body, {0, 0, choiceWidth, 576});
    // Evaluated from the right: the group is built first, then handed to the summary text and to
    // the start script, so both refer to the same buttons. The same goes for the level.
    start.timeBtns = text.timeRadios = lengthChoice(choices, text);
    start.diffBtns = text.levelRadios = levelChoice(choices, text);
}

} // namespace scenes
