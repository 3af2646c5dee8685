#pragma once

#include "games/crop/level_generator.h"

namespace games::crop {

/// Plants the level's two tracks as the player nears them, with ground, grass, barns and sheep around them, and
/// keeps the counts of reaped and passed crops.
class ProcGen : public core::MonoSingleton<ProcGen>, public TrackGenerator {
public:
    float playerFakePos = 0;                   ///< Field units travelled in this level.
    static constexpr float playerRealPos = -6; ///< The player's depth, where planting starts.
    std::size_t indexRightTrack = 0, indexLeftTrack = 0;
    float plantNewThingZPosRight = playerRealPos, plantNewThingZPosLeft = playerRealPos;

    int totalWheatReaped = 0, totalCornReaped = 0, totalWheatPassed = 0, totalCornPassed = 0;

    float nextGroundBumpZPos = 0, nextTimeToDigGround = 0;
    float nextGrassZPos = 0, nextTimeToPlantGrass = 0;
    int secondsUntilNextBarn = 0, secondsUntilNextSheep = 0;

    engine::Handle<engine::Object> allWheat, allCorn, allRightGround, allLeftGround, allDeco, allObs;

    void onStart() override;
    void onUpdate() override;

    /// With the run's random source.
    void GenerateLevel(int seconds, int difficulty, int wheatPercent);
    void ResetLevelReader();
    void ResetGameCounters();
    void PlantThing(const Element& element, bool onRight, float depth);

private:
    void moveSchedules(float speed);
    void addScenery();
    void plantDue();
    void addGround();
    void addGrass();
    void addBarn();
    void addSheep();
};

} // namespace games::crop
