/*
 * Builds a level as two parallel lists of elements, adjusting the number of crops until they fill
 * the distance. generate runs attempt repeatedly; each attempt asks cropCount for a budget, splits
 * it into wheat and corn, and lets layStretch spend it row by row. Both tracks grow by the same
 * length at every step, so one distance describes the end of both. The density correction is
 * carried from one attempt to the next and cleared at the end.
 */
#include "games/crop/level_generator.h"

#include "games/crop/helper.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace games::crop {
namespace {

/// Many rocks, the last, stand beside crops never, and on hard only.
constexpr int commonObstacles = numObstacleTypes - 1;
constexpr float correctionLow = 0.03f, correctionHigh = 0.06f;

/// From `low` to `high`, both included.
int randomInt(engine::Random& random, int low, int high) {
    return random.integer(low, high + 1);
}

float randomFloat(engine::Random& random, float low, float high) {
    return random.between(low, high);
}

ElementType cropOf(bool right) {
    return right ? ElementType::WheatCrop : ElementType::CornCrop;
}

/// Puts two elements side by side at `at`, and fills the shorter side with a gap; returns the longer length.
float sideBySide(Track& right, Element onRight, Track& left, Element onLeft, float at) {
    onRight.pos = onLeft.pos = at;
    right.push_back(onRight);
    left.push_back(onLeft);
    const float longer = std::max(onRight.len, onLeft.len);
    Track& shorterTrack = onRight.len < onLeft.len ? right : left;
    const float shorter = std::min(onRight.len, onLeft.len);
    if (shorter < longer)
        shorterTrack.push_back({ElementType::Gap, at + shorter, longer - shorter});
    return longer;
}

/// The crops that an attempt has still to lay: wheat on the right, corn on the left.
struct CropsToLay {
    int wheat = 0, corn = 0;

    bool any() const { return wheat > 0 || corn > 0; }

    /// A row of up to `wanted` crops of one kind, which is wheat as often as wheat makes up what is left.
    Element row(engine::Random& random, int wanted) {
        const bool right = randomInt(random, 1, wheat + corn) <= wheat;
        int& left = right ? wheat : corn;
        const int crops = std::min(wanted, left);
        if (crops <= 0)
            cropLog("ERROR with crop counting");
        left -= crops;
        return Element{cropOf(right), 0, static_cast<float>(crops)};
    }
};

/// Lays the next stretch of both tracks at `d`, as chance picks: a crop row beside a gap, a crop row beside an
/// obstacle, or an obstacle on each side. Returns its length.
float layStretch(engine::Random& random, const Tuning& tuning, const DifficultyLevel& level, bool hard,
                 CropsToLay& crops, Track& rightTrack, Track& leftTrack, float d) {
    // One draw decides among the three cases, so the chances act as stacked thresholds: on hard,
    // below 0.45 is a gap, below 0.87 an obstacle, and the rest a pair.
    const float v = random.unit();
    if (v < level.chanceCropWithGap) {
        const int wanted = randomInt(random, tuning.minCropsInRow, tuning.maxCropsInRow);
        const Element row = crops.row(random, wanted);
        const Element gap{ElementType::Gap, 0, row.len};
        const bool right = row.type == ElementType::WheatCrop;
        return sideBySide(rightTrack, right ? row : gap, leftTrack, right ? gap : row, d);
    }
    if (v < level.chanceCropWithGap + level.chanceCropWithObs) {
        const int wanted = randomInt(random, tuning.minCropsInRow, tuning.maxCropsInRow);
        const ElementType obstacle = obstacleAt(randomInt(random, 0, commonObstacles - 1));
        const Element row = crops.row(random, wanted);
        const Element block{obstacle, 0, elementLength(obstacle)};
        const bool right = row.type == ElementType::WheatCrop;
        return sideBySide(rightTrack, right ? row : block, leftTrack, right ? block : row, d);
    }
    // A pair uses up no crops, only distance. Many rocks can be drawn on the right alone, and the
    // left then has to match it, so that this long obstacle fills both lanes.
    const int rightEnd = hard ? numObstacleTypes - 1 : commonObstacles - 1;
    const ElementType onRight = obstacleAt(randomInt(random, 0, rightEnd));
    const ElementType onLeft = onRight == ElementType::ManyRocksObs
                                   ? ElementType::ManyRocksObs
                                   : obstacleAt(randomInt(random, 0, commonObstacles - 1));
    return sideBySide(rightTrack, {onRight, 0, elementLength(onRight)}, leftTrack, {onLeft, 0, elementLength(onLeft)},
                      d);
}

} // namespace

const std::map<ElementType, float> ElementLengths{
    {ElementType::Gap, 1},          {ElementType::WheatCrop, 1},   {ElementType::CornCrop, 1},
    {ElementType::RockObs, 2},      {ElementType::WagonObs, 4},    {ElementType::ComboObs, 6},
    {ElementType::MossyRockObs, 2}, {ElementType::LongRockObs, 4}, {ElementType::ManyRocksObs, 10}};

float elementLength(ElementType type) {
    const auto known = ElementLengths.find(type);
    return known == ElementLengths.end() ? 1 : known->second;
}

// The bounds-checked access throws for an index outside the table; a negative one becomes a huge
// unsigned number and throws too.
ElementType obstacleAt(int index) {
    return AllObstacles.at(static_cast<std::size_t>(index));
}

bool isObstacle(ElementType type) {
    return std::ranges::find(AllObstacles, type) != AllObstacles.end();
}

bool isCrop(ElementType type) {
    return type == ElementType::WheatCrop || type == ElementType::CornCrop;
}

int TrackGenerator::cropCount(const Tuning& tuning, float distance, float speed, const DifficultyLevel& level) const {
    // Integer division: 3 to 6 crops average 4, not 4.5.
    const int average = (tuning.minCropsInRow + tuning.maxCropsInRow) / 2;
    // Crops per field unit, as a mean row over that row plus the mean gap. Easy gives 4 / (4 +
    // 4.8), about 0.45; for 60 seconds the room is 240 - 36 = 204 units, which makes 92 crops.
    float density = static_cast<float>(average) /
                    (static_cast<float>(average) + (level.maxGapTime * speed + level.minGapTime * speed) * 0.5f);
    // Pairs of obstacles take up room without crops, so their assumed share is taken off: hard
    // keeps 0.87 of its density.
    if (level.chanceObsBothSides > 0)
        density *= 1 - level.chanceObsBothSides;
    const float room = distance - (tuning.permitEndGapTime * speed + tuning.initGapTime * speed);
    // A level too short for its lead-in and tail has room for no crops, rather than for a negative number.
    return std::max(0, static_cast<int>(std::floor((addedCropPercent + density) * room)));
}

TrackGenerator::Outcome TrackGenerator::attempt(engine::Random& random, const Tuning& tuning,
                                                const DifficultyLevel& level, bool hard, int seconds,
                                                int wheatPercent) {
    const float speed = level.moveSpeed;
    rightTrack.clear();
    leftTrack.clear();
    const float distance = speed * static_cast<float>(seconds);
    const int count = cropCount(tuning, distance, speed, level);
    CropsToLay crops;
    // Multiplies before dividing, since a percentage divided by 100 first would be cut to 0. Corn
    // takes the remainder, so no crop is lost to rounding: 33 percent of 92 is 30 wheat and 62
    // corn.
    crops.wheat = wheatAsked = wheatPercent * count / 100;
    crops.corn = cornAsked = count - crops.wheat;

    float d = speed * tuning.initGapTime;
    rightTrack.push_back({ElementType::Gap, 0, d});
    leftTrack.push_back({ElementType::Gap, 0, d});
    // The lead-in alone fills a level of four seconds or less at the default tuning.
    if (d >= distance)
        return Outcome::CropsLeft;

    bool endless = false;
    // Checks only where a stretch starts, so the last one may run past the distance.
    for (int pass = 1; d < distance && crops.any(); ++pass) {
        if (pass > loopSafetyLimit) {
            cropLog("WARNING! Endless Loop Safety Counter Ended!");
            endless = true;
            break;
        }
        const float length = layStretch(random, tuning, level, hard, crops, rightTrack, leftTrack, d);
        // One gap is drawn for both tracks, which keeps the next stretch level on both sides.
        const float gap = speed * randomFloat(random, level.minGapTime, level.maxGapTime);
        rightTrack.push_back({ElementType::Gap, d + length, gap});
        leftTrack.push_back({ElementType::Gap, d + length, gap});
        d += length + gap;
    }
    if (endless || crops.any())
        return Outcome::CropsLeft;
    // The tail is measured after the last gap. On easy, more than 5 * 4 = 20 empty units count as
    // too long; a level that overruns its distance gives a negative tail and passes.
    return distance - d > speed * tuning.permitEndGapTime ? Outcome::TooLongATail : Outcome::Accepted;
}

// An unknown difficulty uses the easy row. When all attempts fail, the tracks of the last one
// remain and lastLevelAccepted stays false.
void TrackGenerator::generate(engine::Random& random, const Tuning& tuning, int seconds, int difficulty,
                              int wheatPercent) {
    const bool known = difficulty >= 0 && difficulty < difficultyCount;
    const DifficultyLevel& level = tuning.DiffLevels[known ? difficulty : Easy];
    lastLevelAccepted = false;
    while (levelGenAttempt < maxAttempts) {
        const Outcome outcome = attempt(random, tuning, level, difficulty == Hard, seconds, wheatPercent);
        if (outcome == Outcome::Accepted) {
            lastLevelAccepted = true;
            break;
        }
        ++levelGenAttempt;
        // Corrections add up over the attempts. They go onto the density itself, so 0.05 over 204
        // units of room asks for about 10 more crops; crops left over lower it instead. The random
        // size varies the step between attempts.
        const float correction = randomFloat(random, correctionLow, correctionHigh);
        addedCropPercent += outcome == Outcome::TooLongATail ? correction : -correction;
    }
    levelGenAttempt = 0;
    addedCropPercent = 0;
}

} // namespace games::crop
