/*
 * Removes, hides or recolours objects to suit the built edition or the current mode. Each
 * component decides once in onStart, so a mode in MasterManager must be set before the scene
 * starts, and a later change does not bring a destroyed object back.
 */
#include "core/navigation/visibility_switches.h"

#include "core/navigation/repository_manager.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"

namespace core {

void DestroyIfVimoHome::onStart() {
    if (RepositoryManager::IsVimoHome())
        object().destroy();
}

void DestroyIfDontShowScore::onStart() {
    if (!MasterManager::showEndingScores)
        object().setActive(false);
}

void DestroyIf2Players::onStart() {
    if (MasterManager::TwoPlayerModeEnabled)
        object().destroy();
}

void DestroyIfNot2Players::onStart() {
    if (!MasterManager::TwoPlayerModeEnabled)
        object().destroy();
}

void DestroyIfNotGym::onStart() {
    if (MasterManager::mainMenuMode != MasterManager::MainMenuMode::GymMode && !MasterManager::isAutomaticTraining)
        object().destroy();
}

// Equality means destroy. With the flag false, the Home edition gives false == false and the
// object goes, while Kids keeps it; with the flag true, Kids loses it.
void DestroyIfNotKids::onStart() {
    if (RepositoryManager::IsVimoKids() == destroyIfIsKids)
        object().destroy();
}

void DestroyIfNotPro::onStart() {
    if (RepositoryManager::IsVimoPro() == destroyIfIsPro)
        object().destroy();
}

void ChangeColorIfNotPro::onStart() {
    if (RepositoryManager::IsVimoPro())
        return;
    if (auto* image = object().get<engine::Image>())
        image->color = color;
    if (auto* sprite = object().get<engine::Sprite>())
        sprite->color = color;
}

} // namespace core
