/*
 * Builds the menu from which a workout is started: a large start card on the left, and on the
 * right the list of steps, the way to the settings and the gym mode switch. The cards hold no
 * state; their buttons change scene through GymMenuManager, which also gets the timer and the
 * limit for an untouched screen. Positions inside the cards' holder count from kit::bodyPlace, not
 * from the screen.
 */
#include "core/navigation/scenes_strings.h"
#include "scenes/gym/gym_scenes.h"
#include "training/gym/gym_menu_manager.h"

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

/// What a workout holds, so that nobody is surprised by the next screen.
void stepsCard(Object& card) {
    kit::text(card, "GymMenuStartNote", type::label.top(), {theme::margin, 24, 368, 64});
    const std::array<std::pair<const char*, engine::Color>, 3> shown{
        {{"GymStepTraining", theme::accent}, {"GymStepBalance", theme::series}, {"GymStepGolf", theme::highlight}}};
    for (std::size_t step = 0; step < shown.size(); ++step) {
        // The rows start at 100, 144 and 188, so the last ends at 228, inside the card's height of
        // 248.
        const float top = 100 + 44 * static_cast<float>(step);
        kit::box(card, shown[step].second, {theme::margin, top + 4, 32, 32}, 16);
        kit::text(card, shown[step].first, type::body, {80, top, 320, 40});
    }
}

void sideCards(Object& body) {
    // This leaves 24 beside the start card's 760. The three cards end at 248, 416 and 576, the
    // last level with the start card's bottom, so a change of one height moves the cards below it.
    constexpr float left = 784, width = 432;
    stepsCard(kit::card(body, {left, 0, width, 248}));
    kit::menuCard(body, {"settings", theme::series, "Settings", "GymSettingsNote"},
                  [] { GymMenuManager::changeScene(core::ScenesStrings::Settings); }, {left, 272, width, 144});
    Object& strip = kit::card(body, {left, 440, width, 136});
    auto& toggle = kit::materialSwitch(strip, "GymModeSetting", "GymModeMenuNote",
                                       {theme::margin, 24, width - 2 * theme::margin, 88});
    auto& mode = strip.add<training::GymModeBtn>();
    mode.toggle = toggle;
    // The handler is a static function and holds no reference to `mode`; the component gets the
    // switch separately, through its handle.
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
