#pragma once

#include "engine/scene/component.h"

#include <string>

namespace core {

/// Plays its object's `AudioSource` as the app's one background music, in place of whatever played before.
/// Give it an object of its own.
class bgMusicScript : public engine::Component {
public:
    static inline engine::Handle<bgMusicScript> instance;

    bool stayOverScenes = true;
    std::string musicKeyName; ///< If the current music has the same key, and that is not empty, it simply goes on.

    static void destroyMusic();
    void killMusic() { destroyMusic(); }

    void onStart() override;
};

} // namespace core
