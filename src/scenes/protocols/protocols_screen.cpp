/*
 * Builds the screen for choosing a protocol: a drop-down of body areas, a list of options for each
 * area and one detail card that the lists share. Picking an option calls setProtocol on the card's
 * ProtocolBtn, whose protocolChosen event makes showTasks() refill the strip of postures. When a
 * list comes up, ChooseFirst presses its first option, so the card follows a change of area by the
 * same path. The card is built first because the options bind to it.
 */
#include "scenes/protocols/protocols_screen.h"

#include "core/texts/text.h"
#include "scenes/kit/option_card.h"
#include "scenes/results/dashboard_views.h"
#include "scenes/training/posture_figure.h"
#include "training/menus/custom_thumb.h"
#include "training/menus/protocol_picker.h"
#include "training/menus/protocols.h"

#include <algorithm>

namespace scenes {
namespace {

using engine::bind;
using engine::Object;
using training::ProtocolBtn;
using training::ProtocolTaskList;
namespace theme = kit::theme;
namespace type = kit::type;

constexpr float listWidth = 372;
constexpr float detailWidth = 820;
constexpr float inner = detailWidth - 2 * theme::margin;
constexpr float stripHeight = 228, stripGap = 9;

/// Chooses a sub-menu's first protocol whenever the sub-menu comes up.
class ChooseFirst : public engine::Component {
public:
    // Emits the button's own click, so the option reacts just as it does to a press. It needs a
    // list with at least one button.
    void onEnable() override { object().getInChildren<engine::Button>()->clicked.emit(); }
};

/// Each task of the protocol as its still posture over its name, in the order they play.
void showTasks(Object& strip, const ProtocolTaskList& protocol) {
    for (Object* earlier : strip.children())
        earlier->destroy();
    // Counts an empty protocol as one, since the width below divides by this number.
    const auto count = static_cast<float>(std::max<std::size_t>(protocol.tasklList.size(), 1));
    // The gaps come off first and the tiles share the rest: four tasks have three gaps, so each
    // gets (inner - 27) / 4.
    const float width = (inner - stripGap * (count - 1)) / count;
    for (const training::TaskPtr& task : protocol.tasklList) {
        Object& tile = kit::holder(strip, "ProtocolTask", {0, 0, width, stripHeight});
        kit::box(tile, theme::control, {}, theme::controlRadius).area().stretch();
        auto& thumb = tile.add<training::CustomThumb>();
        thumb.optionalTaskToShow = task;
        training::ManAnimScript& figure = postureFigure(tile, {});
        // Holds the figure still. Of the tile's height of 228 the anchors below give it 58
        // percent, about 132, and the name 35 percent, about 80.
        figure.animationSpeed = 0;
        // Anchors count up from the bottom: the figure below, its name above it, with room for three lines.
        figure.object().require<engine::Area>().anchor({{0.1f, 0.04f}, {0.9f, 0.62f}}, {});
        thumb.figure = figure;
        thumb.title = kit::text(tile, {}, type::small.centred().in(theme::text));
        thumb.title->area().anchor({{0.04f, 0.63f}, {0.96f, 0.98f}}, {});
    }
}

// The rows have to fit the card's height of 576: heading from 20, note from 68, strip from 140 to
// 368, hint from 384 and button from 468 to 544.
ProtocolBtn& detailCard(Object& card) {
    auto& chosen = card.add<ProtocolBtn>();
    chosen.protocolStartManager = card.add<training::ProtocolStart>();
    kit::picture(card, "icons/info", {theme::margin, 398, 32, 32}, theme::highlight);
    // The order counts: heading, note, then the hint beside the info icon. The hint is 48 narrower
    // than the others to make room for the icon.
    chosen.descriptionTextBoxes = {
        kit::text(card, {}, type::heading, {theme::margin, 20, inner, 44}),
        kit::text(card, {}, type::note.top(), {theme::margin, 68, inner, 60}),
        kit::text(card, {}, type::note.in(theme::text), {80, 384, inner - 48, 60}),
    };
    const engine::Handle strip = kit::row(card, {theme::margin, 140, inner, stripHeight}, stripGap);
    // Joined before any option exists, so even the first choice fills the strip.
    chosen.protocolChosen.add([strip](const ProtocolTaskList& protocol) { showTasks(*strip, protocol); });
    kit::primaryButton(card, "StartProtocol", bind(chosen, &ProtocolBtn::StartProtocol),
                       {theme::margin, 468, inner, 76});
    return chosen;
}

// All the lists take the same place, beneath the drop-down and down to 88 + 488 = 576, level with
// the card's foot. So each starts hidden, and only one should be up at a time.
Object& subMenu(Object& body, const std::vector<ProtocolTaskList>& protocols, ProtocolBtn& chosen) {
    Object& list = kit::column(body, {0, 88, listWidth, 488}, theme::smallGap);
    auto& group = list.add<core::RadioButtonsList>();
    for (const ProtocolTaskList& protocol : protocols) {
        // The first description key doubles as the option's name, so each protocol needs at least
        // one.
        const std::string& name = protocol.descriptionKeys.front();
        Object& option = kit::optionCard(list, group, name, {}, bind(chosen, &ProtocolBtn::setProtocol, protocol));
        kit::text(option, name, type::label, {24, 28, listWidth - 72, 56});
        const std::string summary =
            core::text("ProtocolSummary", core::text(protocol.levelKey), protocol.tasklList.size());
        // The summary is already translated, so it goes in as a literal and not as a text key.
        kit::text(option, kit::literal(summary), type::note, {24, 86, listWidth - 48, 32});
    }
    // Added after the options, so that there is a button to press when it is enabled.
    list.add<ChooseFirst>();
    list.setActive(false);
    return list;
}

// The drop-down works by position, so protocolAreaNames has to keep the order of the
// selectedBodyPart values and of the menu's lists.
void areaChoice(Object& body, training::NeuroOrtoProtocolSceneMenu& menu) {
    std::vector<std::string> names;
    names.reserve(std::size(training::protocolAreaNames));
    for (const char* area : training::protocolAreaNames)
        names.push_back(core::text(area));
    auto& choice = kit::dropdown(body, "ProtocolArea", std::move(names), {0, 0, listWidth, theme::touch});
    // Selected before the listener is added, so setting the initial area does not itself call
    // show(). The selection is static and outlives this screen.
    choice.select(static_cast<int>(training::NeuroOrtoMainMenuManager::selectedBodyPart));
    choice.changed.add(bind(menu, &training::NeuroOrtoProtocolSceneMenu::show));
}

} // namespace

void buildProtocols(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "Protocols", core::MasterManager::quitToMainMenu);
    auto& menu = page.screen.add<training::NeuroOrtoProtocolSceneMenu>();
    menu.title = page.title;
    ProtocolBtn& chosen = detailCard(kit::card(page.body, {listWidth + theme::gap, 0, detailWidth, 576}));
    // Lists are appended in the order in which loadProtocols() gives the areas, and that order is
    // their index in the menu.
    for (const auto& protocols : training::loadProtocols(training::TaskCatalogue::load()))
        menu.bodyPartsMenus.emplace_back(subMenu(page.body, protocols, chosen));
    areaChoice(page.body, menu);
}

} // namespace scenes
