/*
 * Makes the best-times menu as a template: no object exists until its function is run with a root,
 * which then gets two cards, with handles to the changing parts stored in the menu component. The
 * left card holds the map's name, the right one the tabs above a list of names and a list of
 * times. The texts set here show until something writes through those handles.
 */
#include "ballmaze/profile/top_times_gui.h"
#include "engine/graphics/canvas.h"
#include "scenes/ballmaze/ball_maze_scene.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using engine::Object;
using kit::literal;
namespace theme = kit::theme;
namespace type = kit::type;

// Two tabs and the 40 between them fill the board's inner width: 340 + 40 + 340 = 720, which is
// 784 less 32 on each side.
constexpr float tabWidth = 340;
constexpr float timesWidth = 220;
/// Read from a metre away, while standing on the board.
constexpr kit::Type listType = type::body.sized(30);

/// A tab of the time frames; the one shown is filled, the other outlined.
engine::Handle<engine::Text> tab(Object& parent, engine::Handle<Object>& button, std::string name, std::string label,
                                 float left, bool shown) {
    // The button's handle goes out through the parameter and its label's as the result, so one
    // call fills two of the menu's fields.
    button = mazeButton(parent, std::move(name), std::move(label), {left, 24, tabWidth, theme::touch},
                        shown ? theme::accent : theme::control);
    return *button->getInChildren<engine::Text>();
}

engine::Template topTimesMenu() {
    return {
        "TopTimesMenu", [](Object& root) {
            auto& menu = mazeMenu<Marblo::TopTimesGUI>(root);
            menu.BackButton =
                mazeButton(root, "BackButton", "Back", {theme::margin, 24, 160, theme::touch}, theme::control);

            Object& hero = kit::card(root, {theme::margin, 112, 400, 576});
            kit::picture(hero, "ballmaze/stopwatch", {120, 32, 160, 160});
            menu.LevelName = kit::text(hero, literal(""), type::title.centred(), {32, 208, 336, 112});
            kit::text(hero, literal("The five fastest runs on this map."), type::note.centred(), {32, 328, 336, 72});

            Object& board = kit::card(root, {464, 112, 784, 576});
            menu.TimeFrame30DaysText =
                tab(board, menu.TimeFrameButton30Days, "TimeFrameButton30Days", "Last 30 days", 32, false);
            menu.TimeFrameAllTimeText =
                tab(board, menu.TimeFrameButtonAllTime, "TimeFrameButtonAllTime", "All time", 32 + tabWidth + 40, true);
            kit::box(board, theme::line, {32, 112, 720, 2});
            kit::text(board, literal("Player"), type::small, {32, 124, 400, 36});
            kit::text(board, literal("Time"), type::small.right(), {752 - timesWidth, 124, timesWidth, 36});
            // Names and times are two separate texts, so their rows line up only while both keep
            // the same type size, top (172) and height. Names run from 32 to 508, times from 532
            // to 752.
            menu.RecordNames = kit::text(board, literal("No times yet. Finish the map to set the first one."),
                                         listType.top(), {32, 172, 720 - timesWidth - 24, 372});
            menu.RecordTimes =
                kit::text(board, literal(""), listType.right().top(), {752 - timesWidth, 172, timesWidth, 372});
        }};
}

} // namespace

std::vector<Marblo::TemplateList::MenuEntry> ballMazeProfileMenus() {
    const engine::Template made = topTimesMenu();
    // The entry takes its name from the template itself, so the two cannot drift apart.
    return {{made.name, made}};
}

} // namespace scenes
