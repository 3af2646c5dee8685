/*
 * Builds the screen that sums up a workout: a sidebar with the total, the name and the buttons,
 * and beside it the route, a tile for each game and the workout's length, level and time. The
 * builder creates empty tiles and hands them to one GymScoreManager, while each game's tile
 * carries a GymShowScore of its own. Whether a first session with tasks exists decides if the
 * route or a picture is shown.
 */
#include "core/navigation/scenes_strings.h"
#include "engine/graphics/screen.h"
#include "scenes/gym/gym_scenes.h"
#include "scenes/results/dashboard_views.h"
#include "training/gym/gym_menu_manager.h"
#include "training/gym/gym_score_manager.h"
#include "training/gym/gym_sessions_manager.h"

namespace scenes {
namespace {

using engine::Object;
using records::DashboardRect;
using training::GymMenuManager;
using training::MenuGame;
namespace theme = kit::theme;
namespace type = kit::type;
namespace places = dashboardPlaces;

constexpr float sidebarWidth = 265;
constexpr float sidebarInner = sidebarWidth - 2 * theme::margin;
/// Four courses in the time left for golf make a full score; with the same weight for the other two, each of the
/// three games has a third of the total.
constexpr int golfCoursesForFull = 4;
// The weights count only in relation to each other: 4 of 4 + 4 + 4 is a third. Giving one game
// another weight changes the share of all three.
constexpr float gameWeight = golfCoursesForFull;
constexpr float idleSeconds = 90;

// The order matters: front() may be called only on a list that exists and has a session. Only the
// first session is looked at, since the screen shows the route of the first task.
bool workoutPlayed() {
    const auto& sessions = training::GymSessionsManager::gymSessionList;
    return sessions && !sessions->empty() && !sessions->front().gymTasksQueue.empty();
}

// Ties two texts that already exist to a tile on their holder, so that the manager can reach both
// through one member.
DashboardRect& tileOf(Object& holder, engine::Text& title, engine::Text& value) {
    auto& tile = holder.add<DashboardRect>();
    tile.title = title;
    tile.value = value;
    return tile;
}

void sidebar(Object& screen, training::GymScoreManager& manager) {
    Object& side = kit::box(screen, theme::card, {0, 0, sidebarWidth, engine::screenSize.y}).object();
    side.name = "Sidebar";
    Object& total = kit::holder(side, "Total", {theme::margin, 136, sidebarInner, 200});
    // The two texts are made as arguments, in an order C++ leaves open. Their places are fixed, so
    // the layout does not depend on it.
    manager.TotalScore = tileOf(
        total, kit::text(total, "TotalScore", type::note, {0, 0, sidebarInner, 36}),
        kit::text(total, kit::literal("0%"), type::huge.sized(88).in(theme::accent), {0, 36, sidebarInner, 112}));
    // The total's holder reaches down to 336, but its texts end at 136 + 36 + 112 = 284, so the
    // name at 300 stays clear of them.
    Object& name = kit::holder(side, "Name", {theme::margin, 300, sidebarInner, 72});
    manager.Name = tileOf(name, kit::text(name, "GymStartTitle", type::note, {0, 0, sidebarInner, 32}),
                          kit::text(name, kit::literal(""), type::body, {0, 36, sidebarInner, 36}));

    Object& buttons = kit::column(side, {theme::margin, 528, sidebarInner, 160}, theme::smallGap);
    kit::primaryButton(buttons, "GymScoreDone", GymMenuManager::BackToMenu, {.height = 72});
    kit::button(buttons, "GymScoreAgain", [] { GymMenuManager::changeScene(core::ScenesStrings::GymStart); },
                {.height = 72});
}

void gameScore(Object& screen, kit::Words caption, kit::Place place, MenuGame game, bool percent) {
    engine::Text& value = kit::statCard(screen, std::move(caption), place);
    // The component sits on the text's own object and is told which game to show. Training and
    // balance ask for the percent sign, golf does not.
    auto& shown = value.object().add<training::GymShowScore>();
    shown.game = game;
    shown.addPrecentage = percent;
    shown.text = value;
}

} // namespace

void buildGymScoreScreen(engine::Scene& scene) {
    kit::camera2D(scene);
    kit::music(scene, "ui/menu", false);
    Object& screen = kit::canvas(scene);
    auto& manager = screen.add<training::GymScoreManager>();
    manager.golfLastScreen = golfCoursesForFull;
    manager.balanceWeight = manager.trainingWeight = manager.golfWeight = gameWeight;
    manager.inactivityTimer = scene.create("InactivityTimer").add<training::TimerInterruptGeneral>();
    manager.inactivityTimerTime = idleSeconds;

    sidebar(screen, manager);
    kit::backButton(screen, GymMenuManager::BackToMenu);
    kit::text(screen, "GymScoreTitle", type::title, {places::square.x, 40, 640, 56});

    Object& route = kit::card(screen, places::square);
    if (workoutPlayed()) {
        // The view is inset by 24 on each side and takes its height from the width, so it stays
        // square. Without a workout, Examine is left unset.
        manager.Examine = routeView(route, {24, 24, places::square.width - 48, places::square.width - 48});
        kit::text(screen, "GymScoreFirstTask", type::small, {places::square.x + 16, 112, places::square.width, 40});
    } else {
        // Opened before any workout: the workout's picture in place of an empty route, and "New workout" beside it.
        constexpr float pictureWidth = 320, pictureHeight = pictureWidth * 300 / 560;
        kit::picture(route, "gym/workout", kit::middle(route, pictureWidth, pictureHeight));
    }

    manager.Duration = dashboardTile(screen, "GymScoreLength", places::upperLeft);
    manager.Level = dashboardTile(screen, "Level", places::upperRight);
    gameScore(screen, "GymScoreTraining", places::lowerLeft, MenuGame::training, true);
    gameScore(screen, "GymScoreBalance", places::lowerRight, MenuGame::balance, true);
    // Two halves and the gap between them fill the strip exactly, so the right tile ends at the
    // strip's own right edge.
    const float half = (places::strip.width - theme::gap) / 2;
    gameScore(screen, "GymScoreGolf", {places::strip.x, places::strip.y, half, places::strip.height},
              MenuGame::minigolf, false);
    manager.DashDateTime = dashboardTile(
        screen, "GymScoreWhen", {places::strip.x + half + theme::gap, places::strip.y, half, places::strip.height});
}

} // namespace scenes
