#pragma once

#include "engine/scene/template.h"

namespace games::motion {

/// Makes copies of one of its templates, drawn at random, below its own object.
class TemplateSpawner : public engine::Component {
public:
    std::vector<engine::Template> templates;
    engine::Handle<engine::Object> LastSpawned;

    /// At a point in the world. Null when there are no templates.
    engine::Object* SpawnAt(engine::Vec3 position) { return SpawnAt(position, engine::Quat{}); }
    engine::Object* SpawnAt(engine::Vec3 position, engine::Quat rotation);
};

/// Moves every child towards the camera at the game's speed, so that the world seems to scroll.
class GameMover : public engine::Component {
public:
    float _speedModifier = 1;

    void onUpdate() override;

protected:
    virtual void afterScrolling() {}
};

/// Scrolls scenery and keeps making more of it at its spawn points, one piece every `_distanceBetweenSpawns`.
class SpawnGameMover : public GameMover {
public:
    float _distanceBetweenSpawns = 10; ///< World units along z.
    bool _simulateAtStart = true;      ///< Fills the way to the camera before the first frame.
    engine::Handle<TemplateSpawner> spawner;
    engine::Handle<engine::Object> leftSpawnPoint, rightSpawnPoint;
    bool SpawnLeft = true, SpawnRight = true;

    void onStart() override;

private:
    void spawnScenery(engine::Vec3 offset);
    engine::Routine keepSpawning();
};

/// Two floor pieces that leapfrog: once the back one has come as far as the front one began, the front one goes
/// behind it.
class SwapGameMover : public GameMover {
public:
    engine::Handle<engine::Object> front, back;

    void onStart() override;

protected:
    void afterScrolling() override;

private:
    float frontStart_ = 0, backStart_ = 0;
};

} // namespace games::motion
