/*
 * Keeps track of the current music through the static instance, which each newcomer either yields
 * to or replaces.
 */
#include "core/audio/bg_music_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace core {

void bgMusicScript::onStart() {
    if (instance && !musicKeyName.empty() && musicKeyName == instance->musicKeyName) {
        // Leaves before play is reached, so the current track is not restarted.
        remove();
        return;
    }
    destroyMusic();
    // Must follow destroyMusic, which clears instance.
    instance = this;
    if (stayOverScenes)
        object().keepAcrossScenes();
    if (auto* source = object().get<engine::AudioSource>())
        source->play();
}

void bgMusicScript::destroyMusic() {
    if (instance)
        instance->object().destroy();
    instance = {};
}

} // namespace core
