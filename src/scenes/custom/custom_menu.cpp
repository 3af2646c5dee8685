/*
 * Lays out the page for building a training: two cards on the left that lead to the editors, and a
 * quick training card on the right. The quick card links its parts through the presets component,
 * which supplies the time captions, holds both radio groups and the launcher, and answers the
 * start button.
 */
#include "core/texts/text.h"
#include "scenes/custom/custom_scenes.h"
#include "scenes/kit/kit.h"
#include "training/menus/choose_difficulty_btn.h"
#include "training/menus/preset_launchers.h"

namespace scenes {
namespace {

using engine::Object;
using PresetsBtn = training::StartTrainingByDifficultyArrayTimePresetsBtn;
namespace theme = kit::theme;
namespace type = kit::type;

constexpr float cardWidth = 596;
constexpr float inner = cardWidth - 2 * theme::margin;

void editorCard(Object& body, const kit::MenuCard& content, engine::Action action, float top) {
    Object& card = kit::card(body, {0, top, cardWidth, 276});
    card.name = content.title.name;
    // A radius of 64 on a 128 square makes a circle, and a top of 74 centres it in the card: (276
    // - 128) / 2.
    Object& disc = kit::box(card, content.iconColor.withAlpha(0.14f), {theme::margin, 74, 128, 128}, 64).object();
    kit::picture(disc, "icons/" + content.icon, kit::inside(disc, 30), content.iconColor);
    kit::text(card, content.title, type::heading, {188, 72, 330, 44});
    kit::text(card, content.subtitle, type::note.top(), {188, 122, 330, 124});
    kit::picture(card, "icons/next", {532, 120, 36, 36}, theme::secondary);
    kit::makeButton(card, std::move(action));
}

core::RadioButtonsList& choiceRow(Object& card, kit::Words caption, const std::vector<kit::Words>& options, float top) {
    kit::text(card, std::move(caption), type::label, {theme::margin, top, inner, 36});
    Object& row = kit::row(card, {theme::margin, top + 44, inner, 76}, theme::smallGap);
    auto& group = row.add<core::RadioButtonsList>();
    // The group's size is read before the new button joins it, so the options are numbered 0, 1, 2
    // in list order.
    for (const kit::Words& option : options)
        kit::radioButton(row, group, option, static_cast<int>(group.rbtns.size()));
    // The first option starts out chosen, so options must not be empty: front() on an empty list
    // is undefined.
    group.rbtns.front()->setBtnDown();
    return group;
}

void quickTraining(Object& card) {
    auto& launcher = card.add<training::StartTrainingByDifficultyArray>();
    launcher.tasksLibrary = card.add<training::TasksLibrary>(training::TaskCatalogue::load());
    auto& presets = card.add<PresetsBtn>();
    presets.startTrainingByDifficultyArray = launcher;
    presets.timesAndDifficultyPresets = PresetsBtn::loadPresets();

    std::vector<kit::Words> times;
    // The captions come from the first timeCount presets, so the table must hold at least that
    // many and be loaded before this loop. A duration of 600 is shown as 10.
    for (std::size_t time = 0; time < PresetsBtn::timeCount; ++time)
        times.push_back(
            kit::literal(core::text("PresetMinutes", presets.timesAndDifficultyPresets[time].duration / 60)));

    kit::text(card, "QuickTraining", type::heading, {theme::margin, 20, inner, 44});
    kit::text(card, "QuickTrainingNote", type::note.top(), {theme::margin, 68, inner, 60});
    presets.timeBtns = choiceRow(card, "AboutHowLong", times, 148);
    presets.diffBtns = choiceRow(card, "Level", {"Easy", "Medium", "Hard"}, 296);
    kit::primaryButton(card, "StartTraining", engine::bind(presets, &PresetsBtn::UseTimeAndDifficultyToSetPreset),
                       {theme::margin, 468, inner, 76});
}

} // namespace

void buildCustomMenu(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "BuildYourOwn", core::MasterManager::quitToMainMenu);
    editorCard(page.body, {"blocks", theme::highlight, "TaskEditor", "TaskEditorNote"},
               training::ChooseDifficultyBtn::StartCustomizeTraining, 0);
    editorCard(page.body, {"chair", theme::series, "ListEditor", "ListEditorNote"},
               kit::open(core::ScenesStrings::CustomTrainingLowFunction), 300);
    // Stands as high as the two cards beside it: the second starts at 300 and is 276 high, which
    // makes 576.
    quickTraining(kit::card(page.body, {cardWidth + theme::gap, 0, cardWidth, 576}));
}

} // namespace scenes
