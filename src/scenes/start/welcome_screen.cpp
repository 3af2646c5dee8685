/*
 * Builds the welcome screen: instructions for the board at the left, the state of the search at
 * the right. WelcomeScreenScript signals each change of state, and every status panel listens and
 * shows itself only for its own state, which lets them share one place. A dialog about location
 * access is tied to the same search. When the accelerometer is used instead, the screen goes to
 * the main menu before any of this is built.
 */
#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "core/navigation/visibility_switches.h"
#include "core/startup/startup_manager.h"
#include "input/board/welcome_screen_script.h"
#include "scenes/kit/kit.h"
#include "scenes/start/start_scenes.h"

namespace scenes {
namespace {

using engine::Handle;
using engine::Object;
using input::WelcomeScreenScript;
using Search = WelcomeScreenScript::Search;
namespace theme = kit::theme;
namespace type = kit::type;

// Shared by the three status panels. It is centred in the 492 wide card, as 32 + 428 + 32 = 492,
// and ends at 456, above the button at 480.
constexpr kit::Place statusPlace{32, 168, 428, 288};

void chooseLanguage() {
    // Set before the scene changes; being static, the flag is still there once this screen is
    // gone.
    core::StartupManager::comingFromWelcomeScreen = true;
    core::MasterManager::changeScene(core::ScenesStrings::Language);
}

void addInstructions(Object& card) {
    kit::picture(card, "start/switch_on", {30, 24, 640, 336});
    // Room for exactly three steps: 3 × 48 plus two gaps of 12 make 168. A fourth step needs a
    // taller column.
    Object& steps = kit::column(card, {32, 384, 636, 168}, 12);
    int number = 0;
    for (const char* key : {"WelcomeStepSwitchOn", "WelcomeStepPlace", "WelcomeStepWait"}) {
        Object& step = kit::holder(steps, "Step", {.height = 48});
        // A radius of half the side, 22 of 44, makes the badge round, and the offset of 2 centres
        // it in the step's height of 48.
        Object& badge = kit::box(step, theme::control, {0, 2, 44, 44}, 22).object();
        // The number is raised before it is used, so the badges read 1, 2 and 3.
        kit::text(badge, kit::literal(std::to_string(++number)), type::label.centred().in(theme::accent),
                  kit::inside(badge));
        kit::text(step, key, type::body, {60, 0, 576, 48});
    }
}

Object& searchingPanel(Object& card) {
    Object& panel = kit::holder(card, "Searching", statusPlace);
    kit::spinner(panel, {154, 24, 120, 120});
    // Centred in the spinner: (120 - 56) / 2 = 32, added to the spinner's 154 and 24, gives 186
    // and 56.
    Object& icon = kit::picture(panel, "icons/board", {186, 56, 56, 56}, theme::text).object();
    icon.add<core::ChangeColorIfNotPro>().color = theme::highlight;
    kit::text(panel, "SearchingForBoard", type::label.centred(), {0, 168, 428, 64});
    return panel;
}

// The problem's key serves twice, as the panel's name and as its headline.
Object& problemPanel(Object& card, const char* problem, const char* advice, WelcomeScreenScript& search) {
    Object& panel = kit::holder(card, problem, statusPlace);
    kit::picture(panel, "icons/warning", {0, 8, 44, 44}, theme::highlight);
    kit::text(panel, problem, type::label, {60, 0, 368, 64});
    kit::text(panel, advice, type::note.top(), {0, 72, 428, 136});
    kit::primaryButton(panel, "SearchAgain", bind(search, &WelcomeScreenScript::StartScanning), {0, 224, 428, 72});
    // Hidden until the search reports this problem; the searching panel is the one left on at the
    // start.
    panel.setActive(false);
    return panel;
}

void showDuring(Search state, Object& panel, WelcomeScreenScript& search) {
    // Runs for every panel at each change: on BluetoothOff that panel turns on and the other two
    // turn off, so no code has to remember which was showing.
    search.searchChanged.add([state, handle = Handle(panel)](Search now) { handle->setActive(now == state); });
}

void addStatus(Object& card, WelcomeScreenScript& search) {
    kit::text(card, "Welcome", type::title, {32, 28, 428, 56});
    kit::text(card, "WelcomeNote", type::note.top(), {32, 90, 428, 60});
    showDuring(Search::Running, searchingPanel(card), search);
    showDuring(Search::BluetoothOff, problemPanel(card, "BluetoothOff", "BluetoothOffAdvice", search), search);
    showDuring(Search::BluetoothUnavailable, problemPanel(card, "BluetoothAbsent", "BluetoothAbsentAdvice", search),
               search);
    kit::button(card, "ContinueWithoutBoard", WelcomeScreenScript::continueWithoutBoard, {32, 480, 428, 64});
}

void addLocationGate(Object& screen, WelcomeScreenScript& search) {
    const kit::Dialog dialog = kit::dialog(screen, "LocationDialog", "LocationNeeded");
    auto& gate = screen.add<input::CheckLocationAccess>();
    gate.locationDialog = dialog.root;
    // The gate gets both the dialog and the search before the button below is bound to it.
    gate.welcomeScreenScript = search;
    kit::text(dialog.body, "LocationNeededAdvice", type::body.top(), kit::inside(dialog.body));
    // The button's own action hides the dialog; asking for location and starting the scan is added
    // as a second listener.
    kit::primaryButton(dialog.actions, "LocationSwitchOn", kit::hide(dialog.root))
        .clicked.add(bind(gate, &input::CheckLocationAccess::EnableLocationAndStartScanning));
}

} // namespace

void buildWelcomeScreen(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, {}, {});
    kit::logo(page.screen);
    // The console tablet comes here only from its first choice of language, and has no board to look for.
    if (core::ManagerScript::useAccelerometer) {
        // Returning here means that no WelcomeScreenScript is added, so this screen starts no
        // search.
        core::MasterManager::quitToMainMenu();
        return;
    }
    kit::iconButton(page.actions, "Language", "language", chooseLanguage);
    // Created ahead of the status card and the location gate, which both bind to it.
    auto& search = page.screen.add<WelcomeScreenScript>();
    addInstructions(kit::card(page.body, {0, 0, 700, 576}));
    addStatus(kit::card(page.body, {724, 0, 492, 576}), search);
    addLocationGate(page.screen, search);
}

} // namespace scenes
