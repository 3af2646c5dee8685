/*
 * Keeps the figures of one flight for either craft: startFlight() resets them, then each frame
 * advance() adds to speed and distance and turnCraft() to the angle.
 */
#include "games/pipe/craft.h"

#include "engine/services/time.h"

namespace games::pipe {

float wrapDegrees(float degrees) {
    constexpr float turn = 360;
    if (degrees < 0)
        return degrees + turn;
    if (degrees >= turn)
        return degrees - turn;
    return degrees;
}

void Craft::onCreate() {
    if (pipeSystem)
        world = pipeSystem->object().parent();
    if (object().childCount() > 0)
        rotater = object().child(0);
}

void Craft::startFlight(int mode) {
    distanceTraveled = 0;
    avatarRotation = 0;
    // at() throws for a mode without an entry in accelerations, a negative one included.
    acceleration = accelerations.at(static_cast<std::size_t>(mode));
    velocity = startVelocity;
    if (ufo)
        ufo->setActive(true);
    showValues();
}

float Craft::advance(engine::Vec2 lean) {
    const float seconds = engine::time().delta();
    velocity += acceleration * seconds;
    // The boost counts for this frame only and is not kept in velocity: at 2.5 units a second, a
    // lean.y of -0.5 gives 2.5 - 2 * 0.5 = 1.5.
    const float step = (velocity + boostFactor * lean.y) * seconds;
    distanceTraveled += step;
    return step;
}

void Craft::turnCraft(engine::Vec2 lean) {
    avatarRotation = wrapDegrees(avatarRotation + lean.x * rotationVelocity * engine::time().delta());
    if (rotater)
        rotater->setLocalRotation(engine::turnAbout(engine::axis::right, avatarRotation));
}

void Craft::showValues() const {
    if (hud)
        hud->SetValues(distanceTraveled, velocity);
}

} // namespace games::pipe
