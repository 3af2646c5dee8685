#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

/// The lane runner: the piece dodges obstacles on a strip of tiles that narrows, and the view swings round now and
/// then.
namespace games::runner {

/// The coins taken in all games so far. Outlives the scene; the first copy wins.
class CoinManager : public engine::Component {
public:
    static inline engine::Handle<CoinManager> Instance;
    static constexpr int INITIAL_COINS = 100;
    static constexpr const char* COINS = "COINS";
    /// Given the new total.
    static inline engine::Signal<int> CoinsUpdated;

    int Coins = INITIAL_COINS; ///< Written only here.

    void AddCoins(int amount) { change(amount); }
    void RemoveCoins(int amount) { change(-amount); }
    /// Reloads the stored total.
    void Reset();

    void onCreate() override;

private:
    void change(int amount);
};

/// The running score and the best one. Outlives the scene; the first copy wins.
class ScoreManager : public engine::Component {
public:
    static inline engine::Handle<ScoreManager> Instance;
    static constexpr const char* HIGHSCORE = "HIGHSCORE";
    static inline engine::Signal<int> ScoreUpdated, HighscoreUpdated;

    int Score = 0;
    int HighScore = 0;
    bool HasNewHighScore = false;

    /// A new game: the score from 0, the best as stored.
    void Reset();
    /// A new best is stored the moment the score passes it.
    void AddScore(int amount);

    void onCreate() override;
};

/// A sound of the game, with how many copies of it play at this moment.
struct Sound {
    engine::AudioClip clip;
    int simultaneousPlayCount = 0;
};

/// Plays the game's sounds and keeps the mute choice. Outlives the scene; the first copy wins.
class SoundManager : public engine::Component {
public:
    using OnMuteStatusChanged = std::function<void(bool muted)>;

    static inline engine::Handle<SoundManager> Instance;
    static constexpr const char* MUTE_PREF_KEY = "MutePreference";
    static constexpr int MUTED = 1, UN_MUTED = -1;
    static inline engine::Signal<bool> MuteStatusChanged;

    int maxSimultaneousSounds = 7; ///< More copies of one sound at once are dropped.
    Sound hitButton, hitItem, cameraRotate, createGround, scaleGround, playerHitObstacle, click, gameOver;
    engine::Handle<engine::AudioSource> audioSource;

    /// Plays once over whatever plays; each further copy of one sound is quieter, when `autoScaleVolume` is set.
    void PlaySound(Sound& sound, bool autoScaleVolume = true, float maxVolumeScale = 1);
    static bool IsMuted();
    void ToggleMute();
    void SetMute(bool mute);
    void PlayMusic(const Sound& sound, bool loop);
    void PauseMusic();
    void ResumeMusic();
    void Stop();

    void onCreate() override;

private:
    engine::Routine playing(Sound& sound, float volume);
};

} // namespace games::runner
