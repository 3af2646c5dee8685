#pragma once

#include "ballmaze/shell/state_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

#include <map>
#include <string>
#include <variant>

namespace Marblo {

class PlayerController;

/// A tuned value of the game: what tiles and play read at their start.
using TuningValue = std::variant<float, int, bool, std::string>;

/// Drives the game: owns the state stack, the music, the ball and the two volume levels.
class MainGame : public engine::Component {
public:
    static constexpr const char* kPlayerTemplateName = "Player";
    static constexpr int MaxVolumeValue = 6;
    static constexpr const char* kMusicVolumeKey = "music_volume";
    static constexpr const char* kSoundFxVolumeKey = "sound_fx_volume";

    /// The tuning table, filled at start.
    static inline std::map<std::string, TuningValue> defaults;

    StateManager stateManager;
    double currentFrameTime = 0, lastFrameTime = 0; ///< Real seconds since the app started.
    engine::Handle<engine::Object> player;
    engine::Handle<engine::AudioSource> musicPlayer;
    engine::Signal<> PlayerSpawnedEvent;

    void onStart() override;
    void onUpdate() override;
    void onStep() override;
    void onGui() override;
    void onDestroy() override;

    void PlayMusic(const engine::AudioClip& clip, bool shouldLoop);
    /// Needs at least one clip.
    void SelectAndPlayMusic(const std::vector<engine::AudioClip>& clips, bool shouldLoop);
    float TimeSinceLastUpdate() const { return static_cast<float>(currentFrameTime - lastFrameTime); }
    bool isGameRunning() const;
    engine::Object& SpawnPlayer();
    void DestroyPlayer();
    /// Null without a ball.
    PlayerController* GetPlayerController() const;

    int MusicVolume() const { return musicVolume; }
    int SoundFxVolume() const { return soundFxVolume; }
    /// Stored at once; a level out of range is taken as the nearest one.
    void SetMusicVolume(int level);
    void SetSoundFxVolume(int level);
    /// What the levels make of a source's own loudness: level / 6.
    float musicGain() const { return static_cast<float>(musicVolume) / MaxVolumeValue; }
    float effectsGain() const { return static_cast<float>(soundFxVolume) / MaxVolumeValue; }

    static void SetRemoteConfigDefaults();
    static void InitializeRemoteConfig() { SetRemoteConfigDefaults(); }
    /// A tuned number. Throws when the key is missing or holds another type.
    static float tuningFloat(const std::string& key);

    /// 0 to 6; set through the two setters, which store them.
    int musicVolume = MaxVolumeValue;
    int soundFxVolume = MaxVolumeValue;
};

namespace States {
/// The first state: pauses the game and opens the main menu.
class Startup : public BaseState {
public:
    void Initialize() override;
    void Resume(const ExitResult& results) override;
};

/// A new main menu. The menus lie above the shell and define it beside the main menu, so that the states below them
/// that lead back there (the first state, the level select, the finish screen, the editor) need not know it.
std::unique_ptr<BaseState> NewMainMenu();
} // namespace States
using States::NewMainMenu;
using States::Startup;

} // namespace Marblo
