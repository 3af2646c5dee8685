/*
 * Animates menu buttons and passes their clicks on to the game. onCreate subscribes to the
 * control's events, the pointer handlers keep the hover and press flags, and onUpdate turns those
 * flags into a scale each frame. A click goes to the state manager first and then plays its sound.
 * The static list of hovered buttons is shared by all instances, so entries have to leave it on
 * exit and on destruction.
 */
#include "ballmaze/shell/gui_button.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/shell/template_list.h"
#include "engine/audio/audio.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/mesh_view.h"
#include "engine/scene/scene.h"
#include "engine/services/log.h"
#include "engine/services/time.h"
#include "engine/ui/control.h"

#include <algorithm>
#include <cmath>

namespace Marblo {

void GUIButton::onCreate() {
    startingScale = object().localScale();
    if (auto* button = object().get<engine::Button>())
        listening_.push_back(button->clicked.listen(engine::bind(*this, &GUIButton::Click)));
    if (auto* pointer = object().get<engine::PointerEvents>()) {
        listening_.push_back(pointer->down.listen(engine::bind(*this, &GUIButton::PointerDown)));
        listening_.push_back(pointer->up.listen(engine::bind(*this, &GUIButton::PointerUp)));
        listening_.push_back(pointer->entered.listen(engine::bind(*this, &GUIButton::PointerEnter)));
        listening_.push_back(pointer->exited.listen(engine::bind(*this, &GUIButton::PointerExit)));
    }
}

void GUIButton::onUpdate() {
    float target = kTransitionSpeed;
    if (press)
        target = (1 + kPressedScale) * kTransitionSpeed;
    else if (hover)
        target =
            (1 + kScaleRange +
             kScaleRange * std::cos(kScaleFrequency * static_cast<float>(hoverStartTime - engine::time().realNow()))) *
            kTransitionSpeed;
    // Moves 9% of the way to the goal scale per frame: a press from rest gives 0.135 + 1 * 0.91 =
    // 1.045, and holding it settles at 1.5. The goals above are premultiplied by kTransitionSpeed
    // for this sum. Hovering swings the goal between 1 and 1.3, starting at 1.3.
    currentScale = target + currentScale * (1 - kTransitionSpeed);
    object().setLocalScale(startingScale * currentScale);
}

void GUIButton::PointerUp() {
    // Ends the hover too, so the pulse stays off after a release until the pointer enters again.
    hover = false;
    press = false;
}

void GUIButton::PointerEnter() {
    hoverStartTime = engine::time().realNow();
    hover = true;
    allActiveButtons.emplace_back(object());
}

void GUIButton::PointerExit() {
    hover = false;
    forget();
}

void GUIButton::forget() {
    const engine::Object* self = &object();
    // Handles whose object is already gone are dropped along with this button's own entries,
    // duplicates included.
    std::erase_if(allActiveButtons, [self](const auto& button) { return !button || button.get() == self; });
}

void GUIButton::onDestroy() {
    forget();
}

void GUIButton::Click() {
    if (CommonData::mainGame)
        CommonData::mainGame->stateManager.HandleUIEvent(object());
    // The button's own clip wins over the shared default; with neither, the click is silent.
    engine::AudioClip clip = OnClicked;
    if (!clip && CommonData::templates)
        clip = CommonData::templates->DefaultClickAudio;
    if (!clip)
        return;
    // The click must sound even in a paused menu; whatever the handler set is put back.
    const float timeScale = engine::time().scale();
    engine::time().setScale(1);
    engine::playOnce(clip, CommonData::mainGame ? CommonData::mainGame->effectsGain() : 1);
    engine::time().setScale(timeScale);
}

void BaseMenu::onCreate() {
    if (!object().get<engine::Canvas>())
        engine::log::error("UI Menu could not find canvas!");
}

void HideDuringGameplay::OnGameplayStateChange(bool inGameplay) {
    for (HideDuringGameplay* marked : engine::findAll<HideDuringGameplay>(engine::Search::Everything))
        if (auto* view = marked->object().get<engine::MeshView>())
            view->setEnabled(!inGameplay);
}

} // namespace Marblo
