/*
 * Runs a tower game by moving the floors up rather than the ball down. Each physics step picks the
 * scroll in tempspeed: the slowly growing base speed while the ball rests, or an accelerating one
 * while it falls, cut to the distance left to the next floor. New rows are placed relative to
 * lastFloor, which the start takes from the scene. The pace and lastFloor are static, so they
 * outlive a scene and are set again at each start.
 */
#include "games/tower/tower_game_manager.h"

#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/scene.h"
#include "engine/services/clock.h"
#include "engine/services/random.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "games/tower/rgb_script.h"
#include "games/tower/tower_hud.h"

#include <algorithm>
#include <cmath>

namespace games {

namespace {

// With an even draw from 0 to 5, a value of at most 1 comes up a fifth of the time.
bool oneIn(int chance) {
    return engine::random().between(0, static_cast<float>(chance)) <= 1;
}

} // namespace

void TowerGameManager::onStart() {
    instance = *this;
    // The flag is static and is not reset here, so later games in the same session skip the
    // tutorial. Time stands still until closeTutorial.
    if (!seenTutorialDialog && tutorialDialog) {
        seenTutorialDialog = true;
        tutorialDialog->setActive(true);
        engine::time().setScale(0);
    }
    speed = tempspeed = startingSpeed;
    isSuperMode = false;
    ballInAir = false;
    // A game that ended in super mode left the ball falling through every floor.
    engine::physics2D().setLayersCollide(TowerLayers::ball, TowerLayers::floors, true);
    engine::settings().setFloat(TowerKeys::points, 0);
    lastFloor = engine::findByTag("lastFloor");
    // The mark has done its work: from now on it is a floor like the others, counted, scored and landed on.
    if (lastFloor)
        lastFloor->tag = "floor";
}

void TowerGameManager::onStep() {
    if (ballInAir) {
        if (tempspeed < MaxSpeed)
            tempspeed += freeFallAcceleration;
        // With a scroll of 0.2 and 0.05 left to the floor, this step moves just 0.05. Super mode
        // has no limit, as the ball passes through floors.
        if (const std::optional<float> room = isSuperMode ? std::nullopt : landingGap())
            tempspeed = std::min(tempspeed, std::max(*room, 0.0f));
    } else {
        tempspeed = speed;
    }
    // Grows during a fall too. At the default fasterRate, the starting 0.02 doubles after about
    // 6,700 steps.
    speed += fasterRate;
}

void TowerGameManager::onUpdate() {
    engine::settings().setFloat(TowerKeys::points, static_cast<float>(Points::points));
}

std::optional<float> TowerGameManager::landingGap() const {
    const auto* shape = ball ? ball->get<engine::Collider2D>() : nullptr;
    if (!shape)
        return std::nullopt;
    const engine::Rect around = shape->bounds();
    const float radius = around.width() / 2, x = around.centre().x, lowest = around.min.y;
    std::optional<float> nearest;
    for (engine::Object* floor : engine::findAllByTag("floor")) {
        const auto* collider = floor->get<engine::Collider2D>();
        if (!collider)
            continue;
        const engine::Rect top = collider->bounds();
        // Over a corner the ball's underside lies higher, by as much as the circle curves away.
        const float beyond = std::max({top.min.x - x, x - top.max.x, 0.0f});
        // Skips floors that are wholly to one side of the ball or whose top is above its centre.
        // The first test also keeps the square root below from going negative.
        if (beyond >= radius || top.max.y > lowest + radius)
            continue;
        // With a radius of 0.5 and a centre 0.3 past the edge, the root is 0.4, so the underside
        // there is 0.1 above the ball's lowest point.
        const float gap = lowest + radius - std::sqrt(radius * radius - beyond * beyond) - top.max.y;
        // A negative gap means the floor's top is already above the underside, so there is no
        // distance left to limit.
        if (gap >= 0 && (!nearest || gap < *nearest))
            nearest = gap;
    }
    return nearest;
}

void TowerGameManager::makeFloor() {
    if (engine::findAllByTag("floor").size() >= maxFloors || floorTemplates.empty())
        return;
    // The gap is negative, so rows go downwards: below a last floor at -4, the next is at -6.
    bottom = lastFloor ? lastFloor->position().y + gap : lostFloorHeight;
    auto& random = engine::random();
    const auto placeFloor = [&] {
        engine::Object& floor =
            engine::spawn(floorTemplates.front(), {random.between(left, right), bottom, floorDepth});
        if (auto* sprite = floor.get<engine::Sprite>())
            sprite->color = engine::blend(RGBscript::colors.at(RGBscript::i), engine::colors::white, 0.5f);
        return &floor;
    };
    // Only the first floor of a row becomes lastFloor. A second one shares its height, so the
    // spacing of the next row stays the same.
    lastFloor = *placeFloor();
    if (oneIn(doubleFloorChance))
        placeFloor();
    if (foodTemplate && oneIn(superfoodChance)) {
        const engine::Vec3 under = lastFloor->position();
        const engine::Vec3 at{random.between(under.x - 1, under.x + 2), under.y + 1, 0};
        engine::Object& food = engine::spawn(foodTemplate, at);
        // As a child of the floor, the food rides up with it.
        food.setParent(&*lastFloor);
    }
}

void TowerGameManager::StopSuperMode() {
    core::ManagerScript::logcat("stopSuper");
    isSuperMode = false;
    engine::physics2D().setLayersCollide(TowerLayers::ball, TowerLayers::floors, true);
    // The floors step back once before the next step sets the scroll again.
    tempspeed = -speed;
}

void TowerGameManager::GameOver() {
    // Later calls return here, so the sound, the stored time and the scene change happen once a
    // game.
    if (over_)
        return;
    over_ = true;
    engine::playOnce(engine::AudioClip("tower/over"));
    engine::settings().setFloat(TowerKeys::time, static_cast<float>(TowerTimer::timer));
    core::MasterManager::changeScene(TowerKeys::scene);
}

void TowerGameManager::closeTutorial() {
    if (tutorialDialog)
        tutorialDialog->setActive(false);
    engine::time().setScale(1);
    // The wall clock ran on while the tutorial was read.
    if (TowerTimer::instance)
        TowerTimer::instance->timeStart = engine::clock().now();
}

} // namespace games
