/*
 * Builds the list editor's page with one card for each task found from the "gentleList" preset. A
 * card's drop-down goes both to CustomTrainingManager, which starts the training, and to
 * SlotPostures, which redraws the card's figure and facts when the choice changes. Both components
 * work on the same TasksLibrary. The cards are made while the scene is built, but they get their
 * posture and facts only when SlotPostures starts.
 */
#include "core/navigation/scenes_strings.h"
#include "core/texts/text.h"
#include "engine/services/json.h"
#include "scenes/custom/custom_scenes.h"
#include "scenes/kit/kit.h"
#include "scenes/training/posture_figure.h"
#include "training/menus/custom_training_manager.h"
#include "training/menus/launch.h"

namespace scenes {
namespace {

using engine::Object;
using training::CustomTrainingManager;
namespace theme = kit::theme;
namespace type = kit::type;

/// One place of the list: its number, the chosen task's posture, the choice and what the task asks.
struct ListPlace {
    engine::Handle<engine::Dropdown> choice;
    engine::Handle<training::ManAnimScript> figure;
    engine::Handle<engine::Text> facts;
};

/// Keeps each place's posture and facts on the task chosen there. Starts after the editor has filled the choices.
class SlotPostures : public engine::Component {
public:
    engine::Handle<training::TasksLibrary> library;
    std::vector<ListPlace> places;

    void onStart() override {
        for (const ListPlace& slot : places) {
            // The choice already set is shown by hand, since the listener is added only afterwards
            // and won't hear of it.
            show(slot, slot.choice->index());
            // The lambda copies the three handles of the place, so it doesn't hold a reference
            // into the vector.
            slot.choice->changed.add([this, slot](int index) { show(slot, index); });
        }
    }

private:
    void show(const ListPlace& slot, int index) const {
        const training::TaskList& tasks = library->tasksLibrary;
        // std::ssize is signed, so -1 compares as it should. With five tasks, 0 to 4 pass, while
        // -1 and 5 leave the card as it was.
        if (index < 0 || index >= std::ssize(tasks))
            return;
        const training::TaskPtr& task = tasks[static_cast<std::size_t>(index)];
        slot.figure->StartAnimation(task);
        slot.facts->text =
            core::text("TaskSummary", core::text(nameOf(task->Difficulty, training::difficultyNames)), task->time);
    }
};

ListPlace listPlace(Object& list, std::size_t number) {
    Object& card = kit::card(list);
    Object& disc = kit::box(card, theme::accent.withAlpha(0.16f), {24, 38, 56, 56}, 28).object();
    kit::text(disc, kit::literal(std::to_string(number)), type::heading.centred().in(theme::accent), kit::inside(disc));
    Object& stage = kit::box(card, theme::control, {104, 10, 112, 112}, theme::controlRadius).object();
    training::ManAnimScript& figure = postureFigure(stage, {8, 4, 96, 104});
    figure.animationSpeed = 0;
    // The options stay empty here. SlotPostures reads the index as it starts, so they have to be
    // filled by then.
    auto& choice = kit::dropdown(card, "Slot" + std::to_string(number), {}, {240, 30, 520, 72});
    auto& facts = kit::text(card, {}, type::note, {792, 30, 400, 72});
    return {choice, figure, facts};
}

} // namespace

void buildListEditor(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "ListEditor", kit::open(core::ScenesStrings::CustomMenu));
    const auto catalogue = training::TaskCatalogue::load();
    auto& editor = page.screen.add<CustomTrainingManager>();
    editor.taskLibrary = page.screen.add<training::TasksLibrary>(catalogue);
    // The number of tasks found here sets the number of cards, and an empty result gives a page
    // without any.
    editor.suggestion = catalogue.named(engine::Json::load("tasks/presets.json")["gentleList"]);

    Object& list = kit::column(page.body, kit::inside(page.body), theme::smallGap);
    auto& postures = page.screen.add<SlotPostures>();
    postures.library = editor.taskLibrary;
    // Places count from 0 and cards from 1, so place 0 shows "1" and its drop-down is "Slot1".
    // Both vectors grow in step, which keeps a drop-down at the same index in each.
    for (std::size_t i = 0; i < editor.suggestion.size(); ++i) {
        postures.places.push_back(listPlace(list, i + 1));
        editor.taskSelector.push_back(postures.places.back().choice);
    }

    auto& start = kit::primaryButton(page.actions, "StartTraining",
                                     engine::bind(editor, &CustomTrainingManager::playTraining), {.width = 300});
    // The button already carries playTraining, and this second listener sets the titles on the
    // same tap.
    start.clicked.add([] { training::SetTestTrainingTaskTitles::set("OwnList", {}); });
}

} // namespace scenes
