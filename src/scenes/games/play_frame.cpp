/*
 * Provides what games have around their play: a canvas with a row for values, the ways out, music,
 * a time counter and the panel at the end. A game calls playFrame first and passes the result to
 * hudValue, and it passes the result of endPanel to endFigure and endCup. The buttons that leave
 * or restart let time run again before they act, and a component on the screen does so once more
 * when the screen is destroyed.
 */
#include "scenes/games/play_frame.h"

#include "core/navigation/basic_functions.h"
#include "core/navigation/master_manager.h"
#include "engine/graphics/canvas.h"
#include "engine/scene/scenes.h"
#include "scenes/kit/pause.h"
#include "scenes/kit/widgets.h"
#include "training/workout/workout_time_counter.h"

namespace scenes {
namespace {

using core::BasicFunctions;
using kit::Action;
using kit::Object;
namespace theme = kit::theme;

constexpr float hudHeight = 88;
// Puts the back button's canvas over the dialogs, so it can still be pressed while one is open.
constexpr int aboveDialogs = 50;
constexpr kit::Place pausePlace{1184, 24, theme::touch, theme::touch};

// Covers the ways out that don't pass through a button here, so a paused game can't leave the next
// scene standing still.
class RestoreTimeScale : public engine::Component {
public:
    void onDestroy() override { BasicFunctions::Unpause(); }
};

Action unpausedThen(Action action, Action otherwise) {
    // The choice between the two is made now, not at the tap: an empty action is replaced by the
    // other one. Time is set running before the action, which may change the scene.
    return [next = action ? std::move(action) : std::move(otherwise)] {
        BasicFunctions::Unpause();
        next();
    };
}

} // namespace

PlayFrame playFrame(engine::Scene& scene, PlaySetup setup) {
    Object& screen = kit::canvas(scene);
    screen.add<RestoreTimeScale>();
    // The row ends at 120 + 1040 = 1160, which leaves 24 before the pause button.
    Object& hud = kit::row(screen, {120, 12, 1040, hudHeight}, theme::smallGap);
    hud.require<engine::Stack>().along = engine::Align::Centre;

    // One action serves both the back button and the pause dialog, so the two always lead to the
    // same place.
    const Action leave = unpausedThen(std::move(setup.back), core::MasterManager::quitToMainMenu);
    Object& onTop = kit::holder(screen, "AboveDialogs");
    onTop.add<engine::Canvas>().order = aboveDialogs;
    kit::backButton(onTop, leave);
    // A game that brings its own pause button turns this one off, or two would lie in the same
    // corner.
    if (setup.pausable)
        kit::pauseButton(screen, leave).button.area().place(pausePlace);
    if (!setup.music.empty())
        kit::music(scene, setup.music);
    if (!setup.activity.empty())
        screen.add<training::WorkoutTimeCounter>().taskPrefix = std::move(setup.activity);
    return {screen, hud};
}

// The caption is fixed here; the text that is returned is the value, for the game to write to.
engine::Text& hudValue(const PlayFrame& frame, kit::Words caption, float width) {
    return kit::hudStat(frame.hud, std::move(caption), {.width = width, .height = hudHeight});
}

EndPanel endPanel(Object& screen, kit::Words title, Action again, Action exit) {
    constexpr float figuresWidth = 320, sideWidth = 440, height = 312;
    const kit::Dialog dialog =
        kit::dialog(screen, "EndPanel", std::move(title), {figuresWidth + theme::gap + sideWidth, height});
    // An empty exit leads to the main menu, and an empty again reloads the current scene.
    kit::button(dialog.actions, "ExitGame", unpausedThen(std::move(exit), core::MasterManager::quitToMainMenu));
    kit::primaryButton(dialog.actions, "PlayAgain", unpausedThen(std::move(again), [] { engine::scenes().reload(); }));
    return {dialog.root, dialog.title, kit::column(dialog.body, {0, 0, figuresWidth, height}, 8),
            kit::holder(dialog.body, "Side", {figuresWidth + theme::gap, 0, sideWidth, height})};
}

engine::Text& endFigure(const EndPanel& panel, kit::Words caption) {
    Object& plate = kit::box(panel.figures, theme::control, {}, theme::controlRadius).object();
    // The name has to be read before the caption is moved into the text below.
    plate.name = caption.name;
    const float width = kit::inside(panel.figures, theme::smallGap).width;
    // The plate is given no size here, so both texts are pinned to its middle and hold whatever
    // height the column gives it.
    kit::text(plate, std::move(caption), kit::type::note.centred()).area().pin({0.5f, 0.5f}, {0, 26}, {width, 30});
    auto& value = kit::text(plate, {}, kit::type::figure.centred());
    value.area().pin({0.5f, 0.5f}, {0, -14}, {width, 52});
    return value;
}

void endCup(const EndPanel& panel) {
    // The picture of 360 by 300 fits the side's 440 by 312. A game that wants something else there
    // can leave out this call and fill the side itself.
    kit::picture(panel.side, "games/cup", kit::middle(panel.side, 360, 300));
}

} // namespace scenes
