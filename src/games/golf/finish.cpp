/*
 * Puts the hole in its place for the stored course when the scene starts, then on some courses
 * moves it each frame. A course gets either a fixed spot, which turns the movement off, or bounds
 * along one axis; a course in none of the lists keeps the default bounds and runs along x.
 */
#include "games/golf/finish.h"

#include "games/golf/globals.h"

#include <algorithm>

namespace games::golf {
namespace {

using engine::Vec2;

bool among(int level, std::initializer_list<int> levels) {
    return std::ranges::find(levels, level) != levels.end();
}

/// Moving one way, it turns once it has reached the bound ahead.
void run(float& coordinate, float& speed, float low, float high) {
    // The turn is tested before the step, so the hole can pass a bound by up to one step. On
    // course 6 it starts on the upper bound 3.9 with speed 0.1, turns at once and moves to 3.8.
    if ((speed >= 0 && coordinate >= high) || (speed < 0 && coordinate <= low))
        speed = -speed;
    coordinate += speed;
}

} // namespace

void Finish::onStart() {
    level = Globals::level();
    placeFor(level);
}

void Finish::placeFor(int course) {
    const auto fixed = [this](Vec2 at) {
        isRun = false;
        object().setPosition({at, 0});
    };
    if (course == 0)
        fixed({6, -1.92f});
    else if (among(course, {1, 3, 5, 7, 8, 15, 19}))
        fixed({-6, 0.04f});
    else if (among(course, {2, 4, 10, 11, 12, 14, 17, 18}))
        fixed({6, 0.04f});
    else if (among(course, {6, 9, 13})) {
        isRunX = false;
        isRunY = true;
        upperRight = {6, 3.9f};
        lowerLeft = {6, -3.9f};
        object().setPosition({6, 3.9f, 0});
    } else if (course == 16) {
        speedX = 0.05f;
        upperRight = {-1.6f, 0.04f};
        lowerLeft = {-6, 0.04f};
        object().setPosition({-6, 0.04f, 0});
    }
}

void Finish::onUpdate() {
    if (!isRun)
        return;
    engine::Vec3 at = object().position();
    if (isRunY)
        run(at.y, speedY, lowerLeft.y, upperRight.y);
    if (isRunX)
        run(at.x, speedX, lowerLeft.x, upperRight.x);
    object().setPosition(at);
}

} // namespace games::golf
