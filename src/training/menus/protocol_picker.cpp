/*
 * Reduces the selected body parts to a single area and opens the protocol sub-menu for it. The
 * menu's refresh works the area out from the shared flags, sets its buttons and toggles to match,
 * and leaves the area in a static field. The protocol screen reads that field when it starts, so
 * the choice survives the change from one component to the other. Showing another sub-menu writes
 * the field again.
 */
#include "training/menus/protocol_picker.h"

#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "core/texts/text.h"

#include <algorithm>

namespace training {
namespace {

using Area = NeuroOrtoMainMenuManager::selectedOrthoEnum;
using Part = core::bodyPartsEnum;

// A single flag is cast by its position, so the enum must begin with the body parts in the order
// of the flags: only index 3 set gives Knee_Left. Two flags count only as the right and left of
// one joint. Both knees give Knee_Both, while a knee with a hip, or nothing at all, gives Other.
Area areaOf(const core::BodyPartFlags& selected) {
    const auto count = std::ranges::count(selected, true);
    if (count == 1)
        return static_cast<Area>(std::ranges::find(selected, true) - selected.begin());
    // The count must be exactly two; otherwise both knees plus a hip would pass as Knee_Both.
    const auto only = [&](Part right, Part left) {
        return count == 2 && selected[core::indexOf(right)] && selected[core::indexOf(left)];
    };
    if (only(Part::Ankle_Right, Part::Ankle_Left))
        return Area::Ankle_Both;
    if (only(Part::Knee_Right, Part::Knee_Left))
        return Area::Knee_Both;
    return only(Part::Hip_Right, Part::Hip_Left) ? Area::Hip_Both : Area::Other;
}

} // namespace

void NeuroOrtoMainMenuManager::refreshBtn() {
    const core::BodyPartFlags& selected = core::MasterManager::selectedBodyParts;
    const bool any = std::ranges::count(selected, true) > 0;
    selectedBodyPart = areaOf(selected);
    // True only when the brain is the sole selection, since the brain together with a joint comes
    // out as Other.
    const bool neurology = selectedBodyPart == Area::Brain;

    nextBtn->setActive(any);
    generalBtn->setActive(!any);
    trainingBtn->interactable = !neurology;
    for (const auto& toggle : nonNeurologyToggle)
        toggle->interactable = !neurology;
    // Once a joint is chosen the brain waits until the joints are taken off again, also after a quick training
    // chose everything.
    neurologyToggle->interactable = !any || neurology;
    if (!any)
        return;
    // Reached only with a selection, so the last key and label stay as they were when everything
    // is taken off.
    chosenKey = neurology ? "Neurology" : "LowFunctioning";
    nextText->text = core::text(chosenKey);
}

void NeuroOrtoProtocolSceneMenu::show(int area) {
    // A negative area turns into a huge index here, so the bounds check of the name lookup below
    // rejects it as well, before the shared area is changed.
    const auto shown = static_cast<std::size_t>(area);
    core::ManagerScript::logcat("Protocols - {}", protocolAreaNames.at(shown));
    NeuroOrtoMainMenuManager::selectedBodyPart = static_cast<Area>(area);
    for (std::size_t i = 0; i < bodyPartsMenus.size(); ++i)
        bodyPartsMenus[i]->setActive(i == shown);
    title->text = core::text(static_cast<Area>(area) == Area::Brain ? "Neurology" : "Orthopedic");
}

} // namespace training
