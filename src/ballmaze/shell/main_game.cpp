/*
 * Runs the game from one component: onStart fills the shared CommonData links, restores the
 * volumes and pushes the first state, after which frames, physics steps and GUI passes are
 * forwarded to the state stack. Music, the ball and the volume levels are kept here for the states
 * to use. Startup sits beneath the main menu and replaces itself with a new one when it is
 * resumed.
 */
#include "ballmaze/shell/main_game.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/template_list.h"
#include "ballmaze/shell/world_links.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/services/device.h"
#include "engine/services/random.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"

#include <algorithm>
#include <stdexcept>

namespace Marblo {

// The type of each value picks the variant alternative: 3 is held as an int, for which tuningFloat
// throws std::bad_variant_access, while 14.0f reads back as a float. Texts are wrapped in
// std::string because a bare char pointer may convert to bool instead.
void MainGame::SetRemoteConfigDefaults() {
    defaults.clear();
    defaults.emplace("VR_height_scale", 0.65f);
    defaults.emplace("physics_gravity", -20.0f);
    defaults.emplace("marblo_speed_multiplier", 3);
    defaults.emplace("invite_title_text", std::string("Share your map with your friends!"));
    defaults.emplace("invite_message_text", std::string("Try out this map I made for Rollwright!"));
    defaults.emplace("invite_call_to_action_text", std::string("Play it!"));
    defaults.emplace("email_contents_html",
                     std::string("I made this map for Rollwright, and I'm sharing it with you!  <a "
                                 "href=\"%%APPINVITE_LINK_PLACEHOLDER%%\">Click here</a> to play it!"));
    defaults.emplace("email_subject_text", std::string("I've sent you a map for Rollwright!"));
    defaults.emplace("acceleration_tile_force", 14.0f);
    defaults.emplace("sand_tile_drag", 5.0f);
    defaults.emplace("jump_tile_velocity", 5.0f);
    defaults.emplace("mine_tile_force", 8.0f);
    defaults.emplace("mine_tile_radius", 2.0f);
    defaults.emplace("mine_tile_upwards_mod", 0.2f);
    defaults.emplace("spikes_tile_force", 8.0f);
    defaults.emplace("spikes_tile_radius", 1.0f);
    defaults.emplace("spikes_tile_upwards_mod", -0.5f);
    defaults.emplace("feature_gameplay_recording", false);
}

float MainGame::tuningFloat(const std::string& key) {
    return std::get<float>(defaults.at(key));
}

namespace {

/// A stored level outside 0 to 6 is damage, and gives the default.
int storedLevel(const char* key) {
    const int level = engine::settings().getInt(key, MainGame::MaxVolumeValue);
    return level < 0 || level > MainGame::MaxVolumeValue ? MainGame::MaxVolumeValue : level;
}

} // namespace

void MainGame::onStart() {
    SetRemoteConfigDefaults();
    // The templates and the camera must be linked before the first state is pushed, since
    // spawnMenu reads both.
    CommonData::templates = engine::find<TemplateList>(engine::Search::Everything);
    CommonData::mainCamera = WorldLinks::findCamera();
    CommonData::mainGame = *this;
    engine::device().screen.orientation = engine::Orientation::LandscapeLeft;
    if (CommonData::mainCamera)
        for (engine::Object* child : WorldLinks::objectOf(CommonData::mainCamera).children())
            if (auto* source = child->getInChildren<engine::AudioSource>(engine::Search::Everything)) {
                musicPlayer = *source;
                break;
            }
    CommonData::gameWorld = WorldLinks::findWorld();
    // Comes after the search for the music source so that the restored level reaches it. The
    // setter also writes the level back, which replaces a damaged stored value with 6.
    SetMusicVolume(storedLevel(kMusicVolumeKey));
    SetSoundFxVolume(storedLevel(kSoundFxVolumeKey));
    // Equal times make TimeSinceLastUpdate zero until the first update.
    currentFrameTime = lastFrameTime = engine::time().realNow();
    stateManager.PushState(std::make_unique<Startup>());
}

void MainGame::onUpdate() {
    lastFrameTime = currentFrameTime;
    currentFrameTime = engine::time().realNow();
    stateManager.Update();
}

void MainGame::onStep() {
    stateManager.PhysicsUpdate();
}

void MainGame::onGui() {
    stateManager.DrawGui();
}

void MainGame::onDestroy() {
    // The destruction of another instance leaves the registered game's links alone.
    if (CommonData::mainGame.get() == this)
        CommonData::Reset();
}

void MainGame::PlayMusic(const engine::AudioClip& clip, bool shouldLoop) {
    if (!musicPlayer)
        return;
    engine::AudioSource& source = *musicPlayer;
    source.volume = musicGain();
    // A clip that is already playing carries on from its position instead of restarting; its
    // volume was refreshed just above.
    if (source.clip == clip && source.isPlaying())
        return;
    source.stop();
    source.clip = clip;
    source.play();
    source.loop = shouldLoop;
}

void MainGame::SelectAndPlayMusic(const std::vector<engine::AudioClip>& clips, bool shouldLoop) {
    if (clips.empty())
        throw std::invalid_argument("SelectAndPlayMusic needs at least one clip");
    PlayMusic(clips[static_cast<std::size_t>(engine::random().integer(0, static_cast<int>(clips.size())))], shouldLoop);
}

bool MainGame::isGameRunning() const {
    // Casts across to a marker class unrelated to BaseState. Only the top state counts, so an
    // unmarked state pushed over play gives false.
    return dynamic_cast<const RunningGameState*>(&stateManager.CurrentState()) != nullptr;
}

engine::Object& MainGame::SpawnPlayer() {
    if (player)
        return *player;
    const TemplateList::TemplateEntry* row = CommonData::templates->find(kPlayerTemplateName);
    if (!row || !row->templ)
        throw std::runtime_error("No ball template named Player");
    player = engine::spawn(row->templ);
    // The handle is stored first, so listeners can already reach the ball through player. A call
    // that finds an existing ball emits nothing.
    PlayerSpawnedEvent.emit();
    return *player;
}

void MainGame::DestroyPlayer() {
    if (player)
        player->destroy();
    // An empty handle lets the next SpawnPlayer create a new ball.
    player = {};
}

PlayerController* MainGame::GetPlayerController() const {
    return player ? WorldLinks::playerControllerOf(*player) : nullptr;
}

void MainGame::SetMusicVolume(int level) {
    // Level 9 becomes 6, a gain of 1; level 3 gives a gain of 0.5.
    musicVolume = std::clamp(level, 0, MaxVolumeValue);
    engine::settings().setInt(kMusicVolumeKey, musicVolume);
    if (musicPlayer)
        musicPlayer->volume = musicGain();
}

void MainGame::SetSoundFxVolume(int level) {
    soundFxVolume = std::clamp(level, 0, MaxVolumeValue);
    engine::settings().setInt(kSoundFxVolumeKey, soundFxVolume);
}

void Startup::Initialize() {
    engine::time().setScale(0);
    // Startup is already on the stack when Initialize runs, so the menu lands above it.
    manager->PushState(NewMainMenu());
}

void Startup::Resume(const ExitResult&) {
    CommonData::isNotSignedIn = true;
    // Startup retires itself here while its own Resume is running; the manager keeps it alive
    // until the outermost call returns.
    manager->SwapState(NewMainMenu());
}

} // namespace Marblo
