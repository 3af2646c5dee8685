#pragma once

#include "core/ui/dialogs.h"
#include "core/ui/popup_modal.h"
#include "core/ui/radio_button.h"
#include "core/ui/snackbar.h"
#include "core/ui/toggles.h"
#include "scenes/kit/screens.h"

namespace kit {

/// The app's name, as at the top left of a screen that has no way back.
void logo(Object& screen);

/// Shows that something is being waited for. Give it a square place.
Object& spinner(Object& parent, Place place);

/// A message at the bottom of the screen, inactive until `show` is called. Add it last, so that it lies on top.
core::Snackbar& snackbar(Object& screen, Words words = {});

/// A strip for an error message, unseen until `setError` is called. 64 high suits two lines.
core::ErrorPopup& errorPanel(Object& parent, Place place = controlPlace);

/// Asks a question with `Choice`. Its buttons are "Yes" and "No".
core::PopupModal& questionDialog(Object& screen, Words title);

/// A plate that stays down and releases the others of its group; `onChosen` runs after that.
core::RadioButton& radioButton(Object& parent, core::RadioButtonsList& group, Words words, int value,
                               Action onChosen = {}, Place place = controlPlace);

/// A label, with a note under it if there is one, and a switch. The whole strip, which is the toggle's parent, takes
/// the tap.
core::MaterialToggle& materialSwitch(Object& parent, Words words, Words note, Place place = controlPlace);

/// The object "Mute", which silences the whole app.
void muteButton(Object& parent, Place place = {0, 0, theme::touch, theme::touch});

/// Loops a clip in place of any other music. With `stayOverScenes` it goes on into the next scenes, and without a break
/// into those that ask for the same clip.
void music(engine::Scene& scene, const std::string& clip, bool stayOverScenes = true);

} // namespace kit
