#pragma once

#include "engine/scene/object.h"

#include <string>
#include <string_view>
#include <vector>

/// The motion games: a piece slides across a lane and the world scrolls towards it.
namespace engine {
class Json;
}

namespace games::motion {

class SpawnGameMover;

/// One row of a game's level table.
struct LevelConfig {
    int collectablesToPass = 3;      ///< Main collectables that leave this level; -1 on the last row shows a full bar.
    int totalCollectablesToPass = 0; ///< Counted from the first level; worked out at start for all but the last row.
    float hazardPercent = 0.5f;      ///< Chance of an extra object in a spawn row.
    float replaceCollectableWithHazardPercent = 0;
    float replaceHazardWithCollectablePercent = 0;
    float speedMultiplier = 1; ///< Of the starting speed.
};

/// Adds up the targets of every row but the last, whose total stays as it was.
void computeTotals(std::vector<LevelConfig>& levels);

/// What a game's data file holds besides its level table.
struct MotionGameData {
    std::string gameName; ///< Also the prefix of its high-score list.
    int playerHealth = 3; ///< -1 is unlimited.
    float spawnDensity = 2;
    int altCollectableFillAmount = 0;
    float altCollectableFillGap = 1;
    std::vector<std::string> collectables, altCollectables, hazards; ///< Names of the game's own models.
    std::vector<LevelConfig> levels;
};

/// Reads a game's data file; an empty level table or list of collectables or hazards is an error that names the file.
MotionGameData loadMotionGame(std::string_view resource);
/// The same from a document already read; `resource` names it in errors.
MotionGameData readMotionGame(const engine::Json& file, std::string_view resource);

/// Two end points: `Min` is the first child, `Max` the second.
class MinMaxTransformPair : public engine::Component {
public:
    engine::Handle<engine::Object> Min, Max;

    bool holdsBoth() const { return Min && Max; }
    void onCreate() override;
};

struct OrientationConfig {
    engine::Handle<MinMaxTransformPair> playerMovementBounds, cameraMovementBounds, spawnPositions;
};

struct SpawnerSetup {
    engine::Handle<SpawnGameMover> spawner;
    bool spawnLeft = true, spawnRight = true;
};

/// How a game is laid out for one direction of play.
struct GameModeSetup {
    OrientationConfig orientationConfig;
    std::vector<SpawnerSetup> spawnerSetups;
    bool hasFog = false;
};

} // namespace games::motion
