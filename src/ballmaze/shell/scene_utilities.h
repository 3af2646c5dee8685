#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/services/random.h"

#include <functional>
#include <vector>

namespace Marblo {

namespace Utilities {
/// Calls `action` for every such component on the object and its active children.
template <class T>
void ForEachChildOfType(engine::Object& object, const std::function<void(T&)>& action) {
    for (T* component : object.getAllInChildren<T>())
        action(*component);
}

template <class T>
void ForEachRootChildOfType(engine::Object& object, const std::function<void(T&)>& action) {
    ForEachChildOfType<T>(object.topmost(), action);
}
} // namespace Utilities
using Utilities::ForEachChildOfType;
using Utilities::ForEachRootChildOfType;

namespace Utilities {
struct AudioSourceExtensions {
    /// Plays one of the clips, drawn evenly; nothing, and an empty clip, when there are none.
    static engine::AudioClip PlayRandom(engine::AudioSource& source, const std::vector<engine::AudioClip>& clips) {
        if (clips.empty())
            return {};
        source.clip = clips[static_cast<std::size_t>(engine::random().integer(0, static_cast<int>(clips.size())))];
        source.play();
        return source.clip;
    }
};
} // namespace Utilities

inline engine::AudioClip PlayRandom(engine::AudioSource& source, const std::vector<engine::AudioClip>& clips) {
    return Utilities::AudioSourceExtensions::PlayRandom(source, clips);
}

} // namespace Marblo
