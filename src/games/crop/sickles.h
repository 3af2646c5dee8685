#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"

namespace engine {
class AudioSource;
class Collider3D;
class Shake;
} // namespace engine

namespace games::crop {

class ShowBelowImages;

/// Swings the sickle of the side that the board leans to out, and the other one in.
class ShowSicklesOnAngle : public engine::Component {
public:
    engine::Handle<engine::Object> rightSickle, leftSickle;
    float animateSpeed = 10;
    /// In the board's own units. The board faces the player, so its right is the world's left.
    engine::Vec3 targetRightOut{-2.6f, 0.2f, 0}, targetLeftOut{2.6f, 0.2f, 0};
    engine::Vec3 targetRightIn{0, -0.8f, 0}, targetLeftIn{0, -0.8f, 0};

    void onCreate() override;
    void onUpdate() override;
    /// Every sickle whole and in its place, and its cooldown icon stopped.
    void restoreSickles();

private:
    void moveToward(engine::Object& sickle, engine::Vec3 target) const;
    void leanWith(engine::Object* out, engine::Vec3 outTarget, engine::Object* in, engine::Vec3 inTarget,
                  bool scraping);
};

struct SickleID : engine::Component {
    enum class ID { RightSickle, LeftSickle };
    ID id = ID::RightSickle;
};

/// A sickle's hit point, which an obstacle takes, and its return after a cooldown.
class SickleTakeHit : public engine::Component {
public:
    int hp = 1;
    engine::Handle<ShowBelowImages> sickleCooldownUIRight, sickleCooldownUILeft;
    float totalCooldownTime = 2.6f; ///< Seconds of moving field until a broken sickle returns.
    float startTime = 0;            ///< Of the break; moves on while the field stands.
    float timeTouchingGroundUntilNextPenalty = 1;
    float timerGroundTouch = 1; ///< Since the last scrape; counted by `ShowSicklesOnAngle`.
    engine::Handle<engine::Shake> mainCamera;
    float shakeAmt = 0.15f;
    engine::AudioClip scrapeSound; ///< With the sparks of a scrape on the ground.
    static constexpr float shakeSeconds = 0.15f;

    void onStart() override;
    void onUpdate() override;

    /// `kind` is "obstacle" or "ground"; `other` is what was hit, if anything.
    void TakeHit(engine::Object* other, std::string_view kind);
    void ResetHP();
    ShowBelowImages* icon() const;

private:
    void DoHit();
    void showSickle(bool shown);
};

/// Hears what a sickle touches.
class SickleDetectCollisions : public engine::Component {
public:
    engine::Handle<engine::AudioSource> audioSource;
    engine::AudioClip trimSound, bangSound;

    void onTriggerEnter3D(engine::Collider3D& other) override;
};

/// Cuts a crop, and counts it while a game runs.
class SickleReap : public engine::Component {
public:
    void Reap(engine::Object& crop, std::string_view tag);
};

/// A plain mark.
struct MarkReaped : engine::Component {
    bool marked = false;
};

} // namespace games::crop
