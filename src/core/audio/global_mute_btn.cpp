/*
 * Keeps the shared mute flag, the master volume, the stored setting and the two icons in step.
 */
#include "core/audio/global_mute_btn.h"

#include "core/stored_setting_keys.h"
#include "engine/audio/audio.h"
#include "engine/services/settings.h"

namespace core {

void GlobalMuteBtn::applyStoredVolume() {
    // Only a stored 0 counts as muted. A missing setting reads as 1, and any other value leads to
    // full volume.
    muteOn = engine::settings().getFloat(StoredSettingKeys::PREF_GLOBAL_VOLUME, 1) == 0;
    engine::audio().setMasterVolume(muteOn ? 0 : 1);
}

void GlobalMuteBtn::onStart() {
    // Must come first, because apply writes muteOn back to the settings and would otherwise
    // overwrite the stored choice.
    applyStoredVolume();
    apply();
}

void GlobalMuteBtn::SwitchState() {
    muteOn = !muteOn;
    apply();
}

void GlobalMuteBtn::apply() {
    const float volume = muteOn ? 0 : 1;
    engine::audio().setMasterVolume(volume);
    engine::settings().setFloat(StoredSettingKeys::PREF_GLOBAL_VOLUME, volume);
    onUi->setActive(muteOn);
    offUi->setActive(!muteOn);
}

} // namespace core
