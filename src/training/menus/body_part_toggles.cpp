/*
 * Carries toggle states to and from MasterManager::selectedBodyParts: a click writes its part's
 * flag through MainMenuManager, and onStart sets the toggles from the flags.
 */
#include "training/menus/body_part_toggles.h"

#include "engine/audio/audio_source.h"
#include "training/menus/main_menu_manager.h"

namespace training {

void PartToggleScript::onClick() {
    if (auto* source = object().get<engine::AudioSource>(); source && source->clip)
        source->play();
    const bool selected = object().require<engine::Toggle>().isOn();
    MainMenuManager::toggleBodyPartSelection(core::indexOf(bodyPart), selected);
    label->setActive(selected);
}

void MainMenuManToggleset::onStart() {
    // Toggle i shows flag i, so the array has to follow the order of core::indexOf.
    for (std::size_t i = 0; i < bodyPartsToggles.size(); ++i)
        bodyPartsToggles[i]->setOn(core::MasterManager::selectedBodyParts[i]);
}

} // namespace training
