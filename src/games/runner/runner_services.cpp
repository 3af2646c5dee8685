#include "games/runner/runner_services.h"

#include "engine/scene/object.h"
#include "engine/services/settings.h"

namespace games::runner {
namespace {

/// Keeps the first of a service and removes the copies that later scene loads bring. True for the one that stays.
template <class Service>
bool claim(Service& candidate) {
    if (Service::Instance && Service::Instance.get() != &candidate) {
        candidate.object().destroy();
        return false;
    }
    Service::Instance = candidate;
    candidate.object().keepAcrossScenes();
    return true;
}

/// A copy lasts this share of its clip for the count of copies at once, so that a quick run of one sound overlaps.
constexpr float playingShare = 0.7f;

} // namespace

void CoinManager::onCreate() {
    if (claim(*this))
        Reset();
}

void CoinManager::Reset() {
    Coins = engine::settings().getInt(COINS, INITIAL_COINS);
}

void CoinManager::change(int amount) {
    Coins += amount;
    engine::settings().setInt(COINS, Coins);
    CoinsUpdated.emit(Coins);
}

void ScoreManager::onCreate() {
    if (claim(*this))
        Reset();
}

void ScoreManager::Reset() {
    Score = 0;
    HighScore = engine::settings().getInt(HIGHSCORE, 0);
    HasNewHighScore = false;
}

void ScoreManager::AddScore(int amount) {
    Score += amount;
    ScoreUpdated.emit(Score);
    if (Score <= HighScore)
        return;
    HighScore = Score;
    engine::settings().setInt(HIGHSCORE, HighScore);
    HasNewHighScore = true;
    HighscoreUpdated.emit(HighScore);
}

void SoundManager::onCreate() {
    if (!claim(*this))
        return;
    audioSource = object().getOrAdd<engine::AudioSource>();
    SetMute(IsMuted());
}

void SoundManager::PlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
    if (sound.simultaneousPlayCount >= maxSimultaneousSounds)
        return;
    ++sound.simultaneousPlayCount;
    const float volume =
        autoScaleVolume ? maxVolumeScale / static_cast<float>(sound.simultaneousPlayCount) : maxVolumeScale;
    start(playing(sound, volume));
}

engine::Routine SoundManager::playing(Sound& sound, float volume) {
    // The sound is a field of this service, and the routine dies with it, so the reference holds.
    if (audioSource)
        audioSource->playOneShot(sound.clip, volume);
    co_await engine::seconds(playingShare * sound.clip.length());
    --sound.simultaneousPlayCount;
}

bool SoundManager::IsMuted() {
    return engine::settings().getInt(MUTE_PREF_KEY, UN_MUTED) == MUTED;
}

void SoundManager::ToggleMute() {
    const bool muted = !IsMuted();
    engine::settings().setInt(MUTE_PREF_KEY, muted ? MUTED : UN_MUTED);
    MuteStatusChanged.emit(muted);
    SetMute(muted);
}

void SoundManager::SetMute(bool mute) {
    if (audioSource)
        audioSource->mute = mute;
}

void SoundManager::PlayMusic(const Sound& sound, bool loop) {
    if (!audioSource)
        return;
    audioSource->clip = sound.clip;
    audioSource->loop = loop;
    audioSource->play();
}

void SoundManager::PauseMusic() {
    if (audioSource)
        audioSource->pause();
}

void SoundManager::ResumeMusic() {
    if (audioSource)
        audioSource->resume();
}

void SoundManager::Stop() {
    if (audioSource)
        audioSource->stop();
}

} // namespace games::runner
