/*
 * Builds two notices about editions on one shared layout of picture, headline and advice, to which
 * each adds its own buttons. The first offers to close the app; the second leads back to the main
 * menu and can also switch the view mode.
 */
#include "core/navigation/basic_functions.h"
#include "core/navigation/main_menu_button.h"
#include "core/navigation/repository_manager.h"
#include "core/navigation/visibility_switches.h"
#include "core/settings/stored_toggles.h"
#include "scenes/kit/kit.h"
#include "scenes/start/start_scenes.h"

namespace scenes {
namespace {

using engine::Object;

// Returns the card so that the caller can add its buttons; the advice ends at 392 + 64 = 456, and
// both callers start theirs at 472.
Object& notice(const kit::Page& page, std::string picture, kit::Words headline, kit::Words advice) {
    Object& card = kit::card(page.body, kit::inside(page.body));
    kit::picture(card, std::move(picture), {288, 32, 640, 280});
    kit::text(card, std::move(headline), kit::type::title.centred(), {32, 332, 1152, 56});
    kit::text(card, std::move(advice), kit::type::note.centred(), {160, 392, 896, 64});
    return card;
}

/// The Pro edition has only been told to show another edition's menus, which can be undone on the spot.
void addViewModeSwitch(Object& parent) {
    auto& toggle = kit::materialSwitch(parent, "UseHomeMenus", {});
    // The switch's parent carries the components, so DestroyIfNotPro acts on the whole strip and
    // not on the switch alone.
    Object& strip = *toggle.object().parent();
    strip.add<core::DestroyIfNotPro>();
    auto& viewMode = strip.add<core::ViewModeBtn>();
    viewMode.toggleViewModeBtn = toggle;
    toggle.changed.add(bind(viewMode, &core::ViewModeBtn::toggleViewMode));
    // Added after toggleViewMode, since the reload is meant to pick up the mode just switched.
    toggle.changed.add([](bool) { core::RepositoryManager::reloadViewMode(); });
}

} // namespace

void buildNotSupported(engine::Scene& scene) {
    // Given neither a title nor a back action.
    const kit::Page page = kit::page(scene, {}, {});
    kit::logo(page.screen);
    Object& card = notice(page, "start/not_supported", "NotSupportedHeadline", "NotSupportedAdvice");
    kit::primaryButton(card, "CloseApp", core::BasicFunctions::quit, {428, 472, 360, 72});
}

void buildNotPro(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "NotProTitle", core::BasicFunctions::backToMainMenu);
    Object& card = notice(page, "start/pro_only", "NotProHeadline", "NotProAdvice");
    Object& actions = kit::row(card, {228, 472, 760, 72}, 64);
    addViewModeSwitch(actions);
    // The button's own action is empty; the MainMenuButton added to it does the work.
    kit::primaryButton(actions, "NotProBackToMenu", {}).object().add<core::MainMenuButton>();
}

} // namespace scenes
