#include "core/navigation/scenes_strings.h"
#include "engine/services/json.h"
#include "scenes/custom/custom_scenes.h"
#include "scenes/kit/kit.h"
#include "training/menus/custom_training_manager.h"
#include "training/menus/launch.h"

namespace scenes {
namespace {

using engine::Object;
using training::CustomTrainingManager;
namespace theme = kit::theme;
namespace type = kit::type;

engine::Dropdown& slot(Object& list, std::size_t number) {
    Object& card = kit::card(list);
    Object& disc = kit::box(card, theme::accent.withAlpha(0.16f), {24, 38, 56, 56}, 28).object();
    kit::text(disc, kit::literal(std::to_string(number)), type::heading.centred().in(theme::accent), kit::inside(disc));
    return kit::dropdown(card, "Slot" + std::to_string(number), {}, {196, 30, 420, 72});
}

} // namespace

void buildListEditor(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "ListEditor", kit::open(core::ScenesStrings::CustomMenu));
    const auto catalogue = training::TaskCatalogue::load();
    auto& editor = page.screen.add<CustomTrainingManager>();
    editor.taskLibrary = page.screen.add<training::TasksLibrary>(catalogue);
    editor.suggestion = catalogue.named(engine::Json::load("tasks/presets.json")["gentleList"]);

    Object& list = kit::column(page.body, kit::inside(page.body), theme::smallGap);
    for (std::size_t i = 0; i < editor.suggestion.size(); ++i)
        editor.taskSelector.emplace_back(slot(list, i + 1));

    auto& start = kit::primaryButton(page.actions, "StartTraining",
                                     engine::bind(editor, &CustomTrainingManager::playTraining), {.width = 300});
    start.clicked.add([] { training::SetTestTrainingTaskTitles::set("OwnList", {}); });
}

} // namespace scenes
