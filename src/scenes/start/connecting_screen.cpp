/*
 * Builds the screen shown while a board is being connected. A waiting panel and a failed panel
 * share one card, and the Connecting component's failed signal hides the first and shows the
 * second. From there the user can search again or go on without a board.
 */
#include "input/board/connecting.h"
#include "input/board/device_list_script.h"
#include "input/board/welcome_screen_script.h"
#include "scenes/kit/kit.h"
#include "scenes/start/start_scenes.h"

namespace scenes {
namespace {

using engine::Object;
using input::WelcomeScreenScript;
namespace type = kit::type;

// Centred in the 1216 wide card, as 288 + 640 + 288 = 1216, and shared so that the picture keeps
// its place when the panels swap.
constexpr kit::Place picturePlace{288, 32, 640, 280};

Object& waitingPanel(Object& card) {
    const input::Board& board = input::DeviceListScript::myVimoDevice;
    Object& panel = kit::holder(card, "Waiting");
    kit::picture(panel, "start/connecting", picturePlace);
    kit::text(panel, "ConnectingToBoard", type::title.centred(), {32, 332, 1152, 56});
    // There may be no board, so its name is read only after the check.
    kit::text(panel, kit::literal(board ? board->Name : ""), type::note.centred(), {32, 392, 1152, 36});
    kit::spinner(panel, {576, 456, 64, 64});
    return panel;
}

Object& failedPanel(Object& card) {
    Object& panel = kit::holder(card, "Failed");
    kit::picture(panel, "start/link_lost", picturePlace);
    kit::text(panel, "ConnectionFailed", type::title.centred(), {32, 332, 1152, 56});
    kit::text(panel, "ConnectionFailedAdvice", type::note.centred(), {32, 392, 1152, 56});
    Object& actions = kit::row(panel, {208, 472, 800, 72});
    kit::button(actions, "ContinueWithoutBoard", WelcomeScreenScript::continueWithoutBoard);
    kit::primaryButton(actions, "SearchAgain", WelcomeScreenScript::searchAgain);
    // Starts hidden, as the waiting panel comes first.
    panel.setActive(false);
    return panel;
}

} // namespace

void buildConnectingScreen(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "YourBoard", WelcomeScreenScript::searchAgain);
    Object& card = kit::card(page.body, kit::inside(page.body));
    // Placed on the screen and not in a panel, so it does not depend on which panel is showing.
    auto& connecting = page.screen.add<input::Connecting>();
    connecting.failed.add(kit::hide(waitingPanel(card)));
    connecting.failed.add(kit::show(failedPanel(card)));
}

} // namespace scenes
