#pragma once

#include "engine/scene/component.h"
#include "training/tasks/task_vimo.h"

namespace training {

/// Finds a spoken clip in the user's language, else in English, else a silent one.
class SoundsLibrary : public engine::Component {
public:
    static constexpr int getReadyClip = 4;

    std::vector<engine::AudioClip> soundsEn, soundsJp, soundsFr; ///< The same things, in the same order.
    engine::AudioClip blankAudio = "ui/blank";

    /// Adds the voice of a text key to every language's list.
    void addVoice(const std::string& key);

    engine::AudioClip getAudioClip(int index) const;
    engine::AudioClip GetTaskAudioClip(const TaskVimo& task) const;
};

} // namespace training
