/*
 * Joins an icon button, the PausePlay component on it and a dialog: the button pauses and shows
 * the dialog, and both dialog buttons call PlayGame before anything else.
 */
#include "scenes/kit/pause.h"

#include "core/navigation/master_manager.h"
#include "core/ui/pause.h"
#include "scenes/kit/widgets.h"

namespace kit {

Pause pauseButton(Object& screen, Action leave) {
    using core::PausePlay;
    // The action is empty because the PausePlay it needs can only be added once the button's
    // object exists.
    auto& pause = iconButton(screen, "Pause", "pause", {}, {theme::margin, 24, theme::touch, theme::touch});
    auto& control = pause.object().add<PausePlay>();
    const Dialog paused = dialog(screen, "PauseDialog", "PauseTitle", {640, theme::touch});
    pause.clicked.add(bind(control, &PausePlay::PauseGame));
    pause.clicked.add(show(paused.root));

    text(paused.body, "PauseAdvice", type::body, {0, 0, 560, theme::touch});
    muteButton(paused.body, {640 - theme::touch, 0, theme::touch, theme::touch});
    const Action play = bind(control, &PausePlay::PlayGame);
    // Play comes first, so the game is no longer paused when the scene is left.
    button(paused.actions, "PauseLeave", play)
        .clicked.add(leave ? std::move(leave) : core::MasterManager::quitToMainMenu);
    primaryButton(paused.actions, "PauseResume", play).clicked.add(hide(paused.root));
    return {pause, paused};
}

} // namespace kit
