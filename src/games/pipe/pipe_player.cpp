/*
 * Flies both crafts. The first stays in place while the chain of pieces turns past it: distance
 * becomes systemRotation, and at the end of a piece the next one takes over. The second only keeps
 * its figures and turns its craft, without moving a chain here. For both, a crash calls
 * playerBurst() first and Die() once the countdown is over.
 */
#include "games/pipe/pipe_player.h"

#include "core/navigation/master_manager.h"
#include "games/pipe/avatar.h"
#include "games/pipe/pipe_menu.h"
#include "input/tilt/accel_manager_new.h"

#include <numbers>

namespace games::pipe {

void Player::onCreate() {
    Craft::onCreate();
    if (!tilt)
        tilt = [] { return input::AccelManagerNew::getClampedAngleAsRatio(); };
}

void Player::StartGame(int mode) {
    systemRotation = 0;
    worldRotation = 0;
    startFlight(mode);
    // A shield left running would later take its extra speed off the new flight's velocity.
    if (avatar)
        avatar->endShield();
    currentPipe = pipeSystem->SetupFirstPipe();
    setupCurrentPipe();
    if (pipeWorld)
        pipeWorld->setActive(true);
}

void Player::setupCurrentPipe() {
    // Degrees of bend per unit flown, which depends on the radius: about 5.73 at radius 10 and
    // 7.16 at radius 8.
    deltaToRotation = 360 / (2 * std::numbers::pi_v<float> * currentPipe->curveRadius);
    worldRotation = wrapDegrees(worldRotation + currentPipe->relativeRotation);
    if (world)
        world->setLocalRotation(engine::turnAbout(engine::axis::right, worldRotation));
}

void Player::onUpdate() {
    const engine::Vec2 lean = tilt();
    systemRotation += advance(lean) * deltaToRotation;
    // There is no piece before the first start, nor between Die() and the next StartGame().
    if (!currentPipe)
        return;
    if (systemRotation >= currentPipe->curveAngle) {
        const float oldRate = deltaToRotation;
        const float overshoot = systemRotation - currentPipe->curveAngle;
        currentPipe = pipeSystem->SetupNextPipe();
        setupCurrentPipe();
        // The overshoot is in degrees of the old bend, so it goes back to a distance and then into
        // degrees of the new one. From radius 10 to 8, 1.15 degrees are 0.2 units and become 1.43,
        // which avoids a jump at the joint.
        systemRotation = overshoot / oldRate * deltaToRotation;
    }
    pipeSystem->object().setLocalRotation(engine::turnAbout(engine::axis::forward, systemRotation));
    turnCraft(lean);
    showValues();
}

void Player::playerBurst() {
    if (ufo)
        ufo->setActive(false);
    velocity = 0;
    if (avatar)
        avatar->endShield();
    if (flash)
        flash->Flash();
}

void Player::Die() {
    if (mainMenu)
        mainMenu->EndGame(distanceTraveled);
    pipeSystem->pipeSerialNumber = 0;
    pipeSystem->DestroyPipe();
    pipeSystem->CreatePipe();
    // Stops onUpdate() from turning the chain until StartGame() sets a piece again.
    currentPipe = {};
    if (pipeWorld)
        pipeWorld->setActive(false);
}

void PipePlayer2::onCreate() {
    // Having a second craft in the scene is what turns on two-player mode, which the menu reads
    // when it starts a flight.
    core::MasterManager::TwoPlayerModeEnabled = true;
    Craft::onCreate();
    if (!tilt)
        tilt = [] { return input::AccelManagerNew::getClampedAngleAsRatioPlayer2(); };
    if (ufo)
        ufo->setActive(false);
    if (pipeWorld)
        pipeWorld->setActive(false);
}

void PipePlayer2::StartGame(int mode) {
    startFlight(mode);
    pipeSystem->SetupFirstPipe();
    flying_ = true;
}

void PipePlayer2::onUpdate() {
    if (!flying_)
        return;
    const engine::Vec2 lean = tilt();
    advance(lean);
    turnCraft(lean);
    showValues();
}

void PipePlayer2::playerBurst() {
    if (ufo)
        ufo->setActive(false);
    velocity = 0;
}

void PipePlayer2::Die() {
    if (mainMenu)
        mainMenu->EndGame(distanceTraveled);
    if (pipeWorld)
        pipeWorld->setActive(false);
}

} // namespace games::pipe
