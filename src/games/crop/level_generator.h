#pragma once

#include "engine/services/random.h"
#include "games/crop/crop_settings.h"

#include <array>
#include <map>
#include <vector>

namespace games::crop {

enum class ElementType {
    Gap,
    WheatCrop,
    CornCrop,
    RockObs,
    WagonObs,
    ComboObs,
    MossyRockObs,
    LongRockObs,
    ManyRocksObs
};

/// A stretch of one track.
struct Element {
    ElementType type = ElementType::Gap;
    float pos = 0; ///< Field units from the level's start.
    float len = 0; ///< Field units; a crop row of n crops is n long.

    bool operator==(const Element&) const = default;
};

using Track = std::vector<Element>;

/// Field units that each kind takes: an obstacle's own length, and 1 for the others.
extern const std::map<ElementType, float> ElementLengths;
float elementLength(ElementType type);
inline constexpr int numObstacleTypes = 6;
/// Obstacles by index; the last, many rocks, stands only beside another obstacle, and on hard alone.
inline constexpr std::array<ElementType, numObstacleTypes> AllObstacles{
    ElementType::RockObs,      ElementType::WagonObs,    ElementType::ComboObs,
    ElementType::MossyRockObs, ElementType::LongRockObs, ElementType::ManyRocksObs};
ElementType obstacleAt(int index);
bool isObstacle(ElementType type);
bool isCrop(ElementType type);

/// Makes the two tracks of a level: wheat on the right, corn on the left, obstacles and gaps between, side by side.
/// Plain rules; the random source is passed in.
class TrackGenerator {
public:
    static constexpr int maxAttempts = 8;
    static constexpr int loopSafetyLimit = 1000;

    Track rightTrack, leftTrack;
    int levelGenAttempt = 0;    ///< Within one generation; 0 outside it.
    float addedCropPercent = 0; ///< Correction to the crop density; 0 outside a generation.
    bool lastLevelAccepted = false;
    int wheatAsked = 0, cornAsked = 0; ///< By the last attempt.

    /// Crops that fit a level of that distance at that speed.
    int cropCount(const Tuning& tuning, float distance, float speed, const DifficultyLevel& level) const;
    /// Fits the crops of `seconds` of play into the tracks, in up to eight attempts; the last one stands.
    void generate(engine::Random& random, const Tuning& tuning, int seconds, int difficulty, int wheatPercent);

private:
    enum class Outcome { Accepted, TooLongATail, CropsLeft };
    Outcome attempt(engine::Random& random, const Tuning& tuning, const DifficultyLevel& level, bool hard, int seconds,
                    int wheatPercent);
};

} // namespace games::crop
