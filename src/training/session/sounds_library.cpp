/*
 * Picks spoken clips by language. `languageIndex` chooses among the parallel lists for general
 * clips and is passed to the task for its own clip. Both lookups end in the blank clip, so callers
 * get a clip even when none was found.
 */
#include "training/session/sounds_library.h"

#include "core/log/manager_script.h"
#include "core/texts/localization_manager.h"

namespace training {
namespace {

/// In `TaskVimo::audio`.
std::size_t languageIndex() {
    const std::string code = core::LocalizationManager::getCurrentLangCode();
    // Codes other than these two count as English.
    return code == "jp" ? 2 : code == "fr" ? 1 : 0;
}

} // namespace

void SoundsLibrary::addVoice(const std::string& key) {
    soundsEn.emplace_back("voice/en/" + key);
    soundsFr.emplace_back("voice/fr/" + key);
    soundsJp.emplace_back("voice/jp/" + key);
}

engine::AudioClip SoundsLibrary::getAudioClip(int index) const {
    core::ManagerScript::logcat("get sound clip num {}", index);
    // Must keep the order of `languageIndex`: English, French, Japanese. The member declarations
    // are ordered differently.
    const std::array byLanguage{&soundsEn, &soundsFr, &soundsJp};
    // The range is checked for each list, so one that is too short falls through to English.
    for (const auto* clips : {byLanguage[languageIndex()], &soundsEn})
        if (index >= 0 && index < std::ssize(*clips) && (*clips)[index].exists())
            return (*clips)[index];
    core::ManagerScript::logcatError("sound file not found");
    return blankAudio;
}

engine::AudioClip SoundsLibrary::GetTaskAudioClip(const TaskVimo& task) const {
    const engine::AudioClip clip = task.GetAudioClip(languageIndex());
    return clip.exists() ? clip : blankAudio;
}

} // namespace training
