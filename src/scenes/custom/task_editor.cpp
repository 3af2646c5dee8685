/*
 * Builds the page on which a training is put together by tapping thumbnails. The upper card holds
 * three strips, one for each footing, lying over each other, and radio chips switch between them.
 * The lower card holds the chosen list with its time preview and start button. The strips and the
 * list build their thumbnails from one template and share one CustomNewTrainingManager, so that
 * editor has to exist before the strips are made.
 */
#include "core/navigation/scenes_strings.h"
#include "core/texts/text.h"
#include "scenes/custom/custom_scenes.h"
#include "scenes/kit/kit.h"
#include "scenes/training/posture_figure.h"
#include "training/menus/custom_new_training_manager.h"

namespace scenes {
namespace {

using engine::Object;
using training::CustomNewTrainingManager;
using training::CustomThumb;
using training::PopulateTaskScroll;
using Footing = training::TaskVimo::footingOptions;
namespace theme = kit::theme;
namespace type = kit::type;

constexpr float thumbWidth = 172;
constexpr float thumbHeight = 200;
constexpr engine::Vec3 firstThumb{16, 18, 0}; ///< Inside a strip's window.
// The distance from one thumb's left edge to the next one's, used by the strips and the list
// alike.
constexpr float thumbPitch = thumbWidth + theme::smallGap;
constexpr kit::Place chipsPlace{0, 0, 720, theme::touch};
constexpr kit::Place stripPlace{0, 80, 1216, 236};
// The strip's card ends at 80 + 236 = 316, which leaves 24 before this one.
constexpr kit::Place listCardPlace{0, 340, 1216, 236};
constexpr kit::Place listPlace{0, 0, 872, 236};
// The list is 872 wide, so the side column begins 24 to its right and has 1216 - 896 = 320, less
// the margin.
constexpr float sideLeft = 896;
constexpr float sideWidth = 1216 - sideLeft - theme::margin;

/// A still figure of the task with its name and facts; the corner says what a tap does where it lies.
void buildThumb(Object& tile) {
    tile.add<engine::Area>().setSize({thumbWidth, thumbHeight});
    kit::box(tile, theme::control, kit::inside(tile), theme::controlRadius);
    auto& thumb = tile.add<CustomThumb>();
    training::ManAnimScript& figure = postureFigure(tile, {40, 8, 92, 102});
    // With a speed of 0 the figure holds a pose instead of moving.
    figure.animationSpeed = 0;
    thumb.figure = figure;
    thumb.title = kit::text(tile, {}, type::small.centred().in(theme::text), {8, 114, thumbWidth - 16, 52});
    thumb.facts = kit::text(tile, {}, type::small.centred(), {8, 168, thumbWidth - 16, 24});
    // Both marks take this one corner, from 132 to 160 of the tile's 172, so they cover each other
    // unless one is hidden. CustomThumb gets both handles for that reason.
    constexpr kit::Place corner{thumbWidth - 40, 10, 28, 28};
    thumb.addMark = kit::picture(tile, "icons/plus", corner, theme::accent).object();
    thumb.removeMark = kit::picture(tile, "icons/close", corner, theme::secondary).object();
    // The whole tile is the button, not just the mark in its corner. The template serves the
    // strips and the list, so a tap calls AddMyself in either.
    kit::makeButton(tile, engine::bind(thumb, &CustomThumb::AddMyself));
}

engine::Template thumbTemplate() {
    return {"TaskThumb", buildThumb};
}

// Makes a window that scrolls sideways only, with a separate content object inside it. The content
// gets no place here; callers pass it on to the component that fills it.
engine::ScrollView& sideways(Object& parent, std::string name, kit::Place place) {
    Object& window = kit::holder(parent, std::move(name), place);
    auto& view = window.add<engine::ScrollView>();
    view.vertical = false;
    view.content = kit::holder(window, "Content").require<engine::Area>();
    return view;
}

PopulateTaskScroll& strip(Object& parent, CustomNewTrainingManager& editor, training::TasksLibrary& library,
                          Footing footing) {
    // The strip fills its parent, so strips with the same parent lie exactly over each other and
    // only one should be active.
    engine::ScrollView& view =
        sideways(parent, std::string("Strip") + nameOf(footing, training::footingNames), kit::inside(parent));
    auto& populate = view.object().add<PopulateTaskScroll>();
    populate.thumbnailTemplate = thumbTemplate();
    populate.tasksLibrary = library;
    populate.content = view.content;
    populate.refPos = firstThumb;
    populate.posJumpDist = thumbPitch;
    populate.customTrainingManager = editor;
    // One flag is true for each of the three footings that the page passes in. For rightFoot,
    // bothlegs and leftleg are false and rightleg is true.
    populate.bothlegs = footing == Footing::bothFeet;
    populate.rightleg = footing == Footing::rightFoot;
    populate.leftleg = footing == Footing::leftFoot;
    return populate;
}

void footingChoice(Object& body, const std::vector<engine::Handle<Object>>& strips) {
    // The words follow the order in which buildTaskEditor makes the strips. A change of order
    // there has to be made here too, and a fourth strip needs a fourth word.
    constexpr std::array words{"BothFeet", "RightFoot", "LeftFoot"};
    Object& chips = kit::row(body, chipsPlace, theme::smallGap);
    auto& group = chips.add<core::RadioButtonsList>();
    for (std::size_t i = 0; i < strips.size(); ++i) {
        // The handles are captured by copy, because the chips are tapped long after the page's
        // local vector is gone. A tap on chip 1 turns strip 1 on and strips 0 and 2 off.
        const auto show = [strips, i] {
            for (std::size_t other = 0; other < strips.size(); ++other)
                strips[other]->setActive(other == i);
        };
        kit::radioButton(chips, group, words[i], static_cast<int>(i), show);
    }
    // Marks the chip of strip 0, the one left active by buildTaskEditor. It has to follow the loop
    // that makes the chips, and it needs at least one strip, since front() of an empty list is
    // undefined.
    group.rbtns.front()->setBtnDown();
    kit::text(body, "TapToAdd", type::note.right(),
              {chipsPlace.width + theme::gap, 0, 1216 - chipsPlace.width - theme::gap, theme::touch});
}

CustomNewTrainingManager& editorList(Object& body) {
    Object& card = kit::card(body, listCardPlace);
    engine::ScrollView& view = sideways(card, "YourList", listPlace);
    // The editor sits on the list's own window, next to its ScrollView, and is handed everything
    // it works with by handle. The rest of this function fills those handles, so none may be
    // dropped without a look at the editor.
    auto& editor = view.object().add<CustomNewTrainingManager>();
    editor.thumbnailTemplate = thumbTemplate();
    editor.listContent = view.content;
    editor.listView = view;
    editor.refPos = firstThumb;
    editor.posJumpDist = thumbPitch;
    editor.soundsLibrary = view.object().add<training::SoundsLibrary>();
    editor.emptyNote = kit::emptyState(view.object(), "blocks", "YourListEmpty", "YourListEmptyAdvice");

    Object& side = kit::holder(card, "Side", {sideLeft, 0, sideWidth, listCardPlace.height});
    kit::text(side, "YourList", type::heading, {0, 20, sideWidth, 44});
    auto& preview = side.add<training::CustomTrainingTimePreview>();
    preview.timeText = kit::text(side, {}, type::body.in(theme::accent), {0, 64, sideWidth, 36});
    kit::text(side, "YourListAdvice", type::small, {0, 100, sideWidth, 32});
    // The preview is set up with its text first and then given to the editor, which is the link
    // between the list and the time shown beside it.
    editor.timePreview = preview;
    editor.startBtn =
        kit::primaryButton(side, "StartTraining", engine::bind(editor, &CustomNewTrainingManager::StartTrainingProgram),
                           {0, 144, sideWidth, 76})
            .object();
    return editor;
}

} // namespace

void buildTaskEditor(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "TaskEditor", kit::open(core::ScenesStrings::CustomMenu));
    auto& library = page.screen.add<training::TasksLibrary>(training::TaskCatalogue::load());
    // The list comes first although it lies lower on the page, because each strip stores a handle
    // to this editor.
    CustomNewTrainingManager& editor = editorList(page.body);

    Object& window = kit::card(page.body, stripPlace);
    std::vector<engine::Handle<Object>> strips;
    for (const Footing footing : {Footing::bothFeet, Footing::rightFoot, Footing::leftFoot})
        strips.emplace_back(strip(window, editor, library, footing).object());
    // Strip 0, for both feet, stays visible. The others are hidden only after all three are built,
    // and footingChoice then marks the matching chip.
    for (std::size_t i = 1; i < strips.size(); ++i)
        strips[i]->setActive(false);
    footingChoice(page.body, strips);
}

} // namespace scenes
