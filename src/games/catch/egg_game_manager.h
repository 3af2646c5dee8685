#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"

/// The catch game: a character runs along the bottom of the screen and catches what falls.
namespace games::catcher {

/// Runs one game on the play scene: spawns coins, weights and magnets, and raises the level.
class EggGameManager : public engine::Component {
public:
    static inline engine::Handle<EggGameManager> instance;

    // What outlives the scene. A new game resets most of it.
    static inline float shake = 0;           ///< Seconds of camera shake left.
    static inline bool gotHit = false;       ///< The character is stunned.
    static inline bool magnetOn = false;     ///< Coins are drawn towards the character.
    static inline float gravityScale = 0.1f; ///< Given to each new coin.
    static inline bool finishedLevel1 = false;
    static inline bool pause = false; ///< Stops all spawning.
    static inline float startTime = 0;
    static inline int level = 1;
    static inline int world = 1;
    static inline bool seenTutorialDialog = false;

    static constexpr float gravityScaleDelta = 0.1f;
    static constexpr float topLvl1 = 5.5f, leftLvl1 = -8, rightLvl1 = 8;
    static constexpr float magnetPower = 20;
    static constexpr float coinPopulateReducing = 0.2f, coinPopulateMin = 1;
    static constexpr float weightPopulateReducing = 0.2f, weightPopulateMin = 5;

    std::vector<engine::Template> coins; ///< Tagged "PickUp"; one is drawn for each coin.
    engine::Template weight;             ///< Tagged "Damager".
    engine::Template magnet;             ///< Tagged "Hat".
    engine::Handle<engine::Object> leftWall;
    engine::Handle<engine::Object> tutorialDialog;
    engine::AudioClip levelSound;

    float coinTimer = 0, weightTimer = 0, magnetTimer = 0; ///< Seconds since the last spawn.
    float coinPopulate = 2;                                ///< Seconds between coins.
    float weightPopulate = 12;
    float magnetPopulate = 22;
    float top = topLvl1, left = leftLvl1, right = rightLvl1; ///< Where things appear.
    float speed = 1;                                         ///< Of the camera's glide to the end marker.
    float journeyLength = 0;

    /// To the level table, with the level reached.
    static void exit();
    /// Opens the way to the second world: spawning stops and the camera glides to the end marker. Once a game.
    void showRocket();
    void nextLevel();
    /// A magnet where coins appear.
    engine::Object& createMagnet();

    void onStart() override;
    void onStep() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void spawn(float& timer, float period, const engine::Template& what, float depth);
    float spawnX() const;
    void glideCamera();

    engine::Handle<engine::Object> camera_, endMarker_, rocket_, topWall_;
};

} // namespace games::catcher
