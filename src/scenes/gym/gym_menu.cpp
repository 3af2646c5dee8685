#include "core/navigation/scenes_strings.h"
#include "scenes/gym/gym_scenes.h"
#include "training/gym/gym_menu_pieces.h"

namespace scenes {
namespace {

using engine::Object;
using training::GymMenuManager;
namespace theme = kit::theme;
namespace type = kit::type;

/// Two minutes untouched bring the next person a fresh menu, with nobody signed in.
constexpr float idleSeconds = 120;

void startCard(Object& body) {
    Object& card = kit::card(body, {0, 0, 760, 576});
    kit::picture(card, "gym/workout", {(760 - 560) / 2.0f, 40, 560, 300});
    kit::text(card, "GymMenuWelcome", type::heading.centred(), {theme::margin, 356, 760 - 2 * theme::margin, 80});
    kit::primaryButton(card, "GymStart", [] { GymMenuManager::changeScene(core::ScenesStrings::GymStart); },
                       {theme::margin * 3, 460, 760 - 6 * theme::margin, 80});
}

void sideCards(Object& body) {
    Object& column = kit::column(body, {784, 0, 432, 576});
    kit::menuCard(column, {"dumbbell", theme::danger, "GymStartTitle", "GymMenuStartNote"},
                  [] { GymMenuManager::changeScene(core::ScenesStrings::GymStart); }, {.height = 176});
    kit::menuCard(column, {"settings", theme::series, "Settings", "GymModeSettingNote"},
                  [] { GymMenuManager::changeScene(core::ScenesStrings::Settings); }, {.height = 176});
    Object& strip = kit::card(column, {.height = 176});
    auto& toggle = kit::materialSwitch(strip, "GymModeSetting", "GymModeSettingNote", kit::inside(strip, theme::margin));
    auto& mode = strip.add<training::GymModeBtn>();
    mode.toggle = toggle;
    toggle.changed.add(training::GymModeBtn::toggleGymMode);
}

} // namespace

void buildGymMenu(engine::Scene& scene) {
    kit::camera2D(scene);
    kit::music(scene, "ui/menu", false);
    Object& screen = kit::canvas(scene);
    kit::logo(screen);
    kit::text(screen, "GymMenuTitle", type::title, {176, 24, 556, theme::touch});
    Object& logic = scene.create("GymMenuManager");
    logic.add<training::GymResetSettings>();
    auto& menu = logic.add<GymMenuManager>();
    menu.inactiveTimer = scene.create("InactivityTimer").add<training::TimerInterruptGeneral>();
    menu.inActiveTimerTime = idleSeconds;
    Object& body = kit::holder(screen, "Body", kit::bodyPlace);
    startCard(body);
    sideCards(body);
}

} // namespace scenes
