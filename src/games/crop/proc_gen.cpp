/*
 * Plants the field ahead of the player from the generated tracks, and lays ground, grass, barns
 * and sheep along the way. GenerateLevel fills the tracks, and ResetLevelReader sets reading back
 * to their start. Each frame then moves the schedules by the distance travelled before planting
 * what has come within range. Track elements are due by distance, ground and grass by engine time,
 * and barns and sheep by time played.
 */
#include "games/crop/proc_gen.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/scene/template.h"
#include "engine/services/time.h"
#include "games/crop/helper.h"
#include "games/crop/states.h"

namespace games::crop {
namespace {

using engine::Object;
using engine::Vec3;

/// Of the crops' turn about the vertical axis.
constexpr int turnSteps = 35, degreesAStep = 10;
constexpr float rockShift = 0.2f, wagonShift = 0.5f, wagonHeight = 0.66f;
constexpr Vec3 wagonRight{-18.5f, 330, 0}, wagonLeft{-18.5f, 30, 0};
constexpr float grassHeight = -1.7f;

int randomInt(int low, int high) {
    return engine::random().integer(low, high + 1);
}

// Needs a live Settings instance; there is no fallback to defaults here.
const Tuning& tuning() {
    return *Settings::Instance;
}

engine::Quat turn(Vec3 degrees) {
    return engine::fromEuler(degrees);
}

/// Effects below a planted obstacle, which face the player on either side.
std::vector<Object*> effectsIn(Object& planted) {
    std::vector<Object*> found;
    for (engine::ParticleEmitter* effect :
         planted.getAllInChildren<engine::ParticleEmitter>(engine::Search::Everything))
        found.push_back(&effect->object());
    return found;
}

// Without a parent the object is spawned on its own.
Object& plant(const engine::Template& recipe, engine::Handle<Object>& parent, Vec3 at, engine::Quat rotation = {}) {
    return parent ? engine::spawn(recipe, *parent, at, rotation) : engine::spawn(recipe, at, rotation);
}

} // namespace

void ProcGen::onStart() {
    // addGround steps forward before it plants, so the first piece lands one unit length beyond
    // this, at 56 + 8 = 64 less the distance travelled by then.
    nextGroundBumpZPos = tuning().groundBumpLastPos;
    nextGrassZPos = tuning().grassLastPos;
    // From now: engine time counts from the app's start, and a schedule that began at 0 would lay, one piece a frame,
    // all the ground and grass due since then, thousands of pieces after an hour.
    nextTimeToDigGround = nextTimeToPlantGrass = static_cast<float>(engine::time().now());
}

// Only refills the tracks. The read positions stay where they were until ResetLevelReader is
// called.
void ProcGen::GenerateLevel(int seconds, int difficulty, int wheatPercent) {
    generate(engine::random(), tuning(), seconds, difficulty, wheatPercent);
}

// Leaves the tracks alone, so the same level can be read again. Distance travelled, indices and
// depths have to be reset together, because plantDue relies on their agreeing.
void ProcGen::ResetLevelReader() {
    playerFakePos = 0;
    indexRightTrack = indexLeftTrack = 0;
    plantNewThingZPosRight = plantNewThingZPosLeft = playerRealPos;
}

void ProcGen::ResetGameCounters() {
    totalWheatReaped = totalCornReaped = totalWheatPassed = totalCornPassed = 0;
    // Despite the name, a point in time played and not a countdown: onUpdate compares it with
    // timePlayed and adds to it after each barn. The sheep's value works the same way.
    secondsUntilNextBarn = randomInt(3, 5);
    secondsUntilNextSheep = randomInt(2, 3);
}

void ProcGen::onUpdate() {
    const States* states = States::Instance.get();
    if (!states)
        return;
    // Runs before plantDue, so that the range and the planting depths already include this frame's
    // travel.
    moveSchedules(states->currentGameSpeed);
    if (states->isPlaying()) {
        if (states->timePlayed >= secondsUntilNextBarn) {
            addBarn();
            secondsUntilNextBarn += randomInt(35, 50);
        }
        if (states->timePlayed >= secondsUntilNextSheep) {
            addSheep();
            secondsUntilNextSheep += randomInt(8, 20);
        }
    }
    plantDue();
}

void ProcGen::moveSchedules(float speed) {
    const float delta = engine::time().delta();
    const auto now = static_cast<float>(engine::time().now());
    // The deadlines are absolute times, so while the game stands still they are pushed back by the
    // frame's length and the remaining wait is kept. Returning here also keeps the divisions below
    // away from a speed of 0.
    if (speed == 0) {
        nextTimeToDigGround += delta;
        nextTimeToPlantGrass += delta;
        return;
    }
    const float travel = speed * delta;
    playerFakePos += travel;
    plantNewThingZPosRight -= travel;
    plantNewThingZPosLeft -= travel;
    nextGroundBumpZPos -= travel;
    nextGrassZPos -= travel;
    // Lays at most one piece a frame. At speed 4 the next bump is due 8 / 4 = 2 seconds later. A
    // later change of speed shifts when a piece appears but not where, because its depth follows
    // the distance travelled.
    if (now >= nextTimeToDigGround) {
        addGround();
        nextTimeToDigGround += tuning().groundBumpUnitLength / speed;
    }
    if (now >= nextTimeToPlantGrass) {
        addGrass();
        nextTimeToPlantGrass += tuning().grassUnitLength / speed;
    }
}

// For the next element of a track, the planting depth equals playerRealPos at the reset, plus the
// element's pos, less playerFakePos: pos 60 after 25 units of travel lies 35 ahead. This holds
// only while a track has no holes, so gaps must advance the depth too, although they plant
// nothing.
void ProcGen::plantDue() {
    const float horizon = tuning().distanceToPlantGameCrops + playerFakePos;
    while (indexLeftTrack < leftTrack.size() && leftTrack[indexLeftTrack].pos < horizon) {
        const Element& element = leftTrack[indexLeftTrack++];
        PlantThing(element, false, plantNewThingZPosLeft);
        plantNewThingZPosLeft += element.len;
    }
    while (indexRightTrack < rightTrack.size() && rightTrack[indexRightTrack].pos < horizon) {
        // The deferred call keeps its own copy of the element and the depth, since both the index
        // and the depth have moved on by the time it runs.
        const Element& element = rightTrack[indexRightTrack++];
        // Spread over the frame's end, but at the depth at which it is due, so that both tracks stay side by side.
        after(0, [this, element, depth = plantNewThingZPosRight] { PlantThing(element, true, depth); });
        plantNewThingZPosRight += element.len;
    }
}

void ProcGen::PlantThing(const Element& element, bool onRight, float depth) {
    const TemplateHolder* templates = TemplateHolder::Instance.get();
    // The comparison relies on ManyRocksObs being the last enumerator; a kind added after it would
    // be refused here.
    if (!templates || static_cast<int>(element.type) > static_cast<int>(ElementType::ManyRocksObs)) {
        cropLog("Bad input to PlantThing!");
        return;
    }
    const Tuning& with = tuning();
    const float lane = onRight ? with.rightLaneXPos : with.leftLaneXPos;
    // Pushes obstacles outward from the middle of the field: a rock stands at 3.2 on the right and
    // at -3.2 on the left.
    const float side = onRight ? 1.0f : -1.0f;
    switch (element.type) {
    case ElementType::Gap:
        return;
    case ElementType::WheatCrop:
    case ElementType::CornCrop: {
        const bool wheat = element.type == ElementType::WheatCrop;
        // A crop on the other kind's side is logged but still planted, in the lane it was given.
        if (wheat != onRight)
            cropLog("Bad input to PlantThing!");
        // One plant for each unit of length, so a row of 4 at depth 35 stands at 35, 36, 37 and
        // 38.
        for (int k = 0; static_cast<float>(k) < element.len; ++k) {
            // Gives 36 headings from 0 to 350 degrees; 360 is left out because it would repeat 0.
            const float yaw = static_cast<float>(degreesAStep * randomInt(0, turnSteps));
            plant(wheat ? templates->wheat : templates->corn, wheat ? allWheat : allCorn,
                  {lane, 0, depth + static_cast<float>(k)}, turn({0, yaw, 0}));
        }
        return;
    }
    case ElementType::RockObs:
    case ElementType::MossyRockObs:
    case ElementType::LongRockObs: {
        const engine::Template& recipe = element.type == ElementType::RockObs        ? templates->rock
                                         : element.type == ElementType::MossyRockObs ? templates->mossyRock
                                                                                     : templates->longRock;
        Object& rock = plant(recipe, allObs, {lane + side * rockShift, 0, depth});
        // Only the first effect found is turned, and only on the right; a rock without effects is
        // left as planted.
        if (const auto effects = effectsIn(rock); onRight && !effects.empty())
            effects.front()->rotate({180, 0, 0});
        return;
    }
    case ElementType::WagonObs: {
        Object& wagon = plant(templates->wagon, allObs, {lane + side * wagonShift, wagonHeight, depth},
                              turn(onRight ? wagonRight : wagonLeft));
        if (const auto effects = effectsIn(wagon); onRight && !effects.empty())
            effects.front()->rotate({0, 220, 0});
        return;
    }
    case ElementType::ComboObs: {
        Object& combo = plant(templates->combo, allObs, {lane + side * wagonShift, 0, depth});
        if (onRight) {
            // The right-hand combo is the left one mirrored in x. Here all the effects are flipped
            // and turned, not just the first.
            combo.setLocalScale(combo.localScale() * Vec3{-1, 1, 1});
            for (Object* effect : effectsIn(combo)) {
                effect->setLocalScale(effect->localScale() * Vec3{-1, 1, 1});
                effect->rotate({200, 0, 0});
            }
        }
        return;
    }
    case ElementType::ManyRocksObs: {
        Object& rocks = plant(templates->manyRocks, allObs, {lane + side * rockShift, 0, depth});
        if (onRight)
            for (Object* effect : effectsIn(rocks))
                effect->rotate({180, 0, 0});
        return;
    }
    }
}

// Both lanes share one depth, so the two strips stay level. Adding the unit length to the previous
// depth, rather than measuring from the player, makes the pieces join without a seam.
void ProcGen::addGround() {
    const TemplateHolder& templates = *TemplateHolder::Instance;
    nextGroundBumpZPos += tuning().groundBumpUnitLength;
    plant(templates.groundBump, allRightGround, {tuning().rightLaneXPos, 0, nextGroundBumpZPos});
    plant(templates.groundBump, allLeftGround, {tuning().leftLaneXPos, 0, nextGroundBumpZPos});
}

void ProcGen::addGrass() {
    nextGrassZPos += tuning().grassUnitLength;
    plant(TemplateHolder::Instance->grassRow, allDeco, {0, grassHeight, nextGrassZPos});
}

// Stands 45 to 60 units out on a random side, with the yaw chosen by that side so that barns left
// and right are turned opposite ways.
void ProcGen::addBarn() {
    const float x = static_cast<float>(randomInt(45, 60)) * (randomInt(0, 1) ? -1.0f : 1.0f);
    plant(TemplateHolder::Instance->barn, allDeco, {x, 0, static_cast<float>(randomInt(150, 165))},
          turn({0, x > 0 ? -90.0f : 90.0f, 0}));
}

// The recipe, side, distance and heading are drawn independently, so either kind of sheep can
// appear on either side at any whole degree.
void ProcGen::addSheep() {
    const TemplateHolder& templates = *TemplateHolder::Instance;
    const engine::Template& recipe = randomInt(0, 1) ? templates.sheep2 : templates.sheep1;
    const float x = static_cast<float>(randomInt(10, 13)) * (randomInt(0, 1) ? -1.0f : 1.0f);
    plant(recipe, allDeco, {x, 0, static_cast<float>(randomInt(52, 90))},
          turn({0, static_cast<float>(randomInt(0, 359)), 0}));
}

} // namespace games::crop
