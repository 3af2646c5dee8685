/*
 * Runs the screens around a course and two simple ball drivers. The screen after a course adds its
 * time to the stored total, shows both and moves on after a short delay; another shows a stored
 * time, and a third counts down before it loads a scene. The ball drivers turn tilt into a force
 * on their own body in each update.
 */
#include "games/golf/golf_screens.h"

#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "core/settings/launch_keys.h"
#include "engine/services/clock.h"
#include "engine/services/settings.h"
#include "games/golf/game_setup.h"
#include "games/golf/sphere.h"
#include "input/tilt/accel_manager_new.h"

namespace games::golf {
namespace {

using core::LaunchKeys;
using core::MasterManager;
using engine::Vec2;

constexpr const char* logPattern = "yyyy-MM-dd HH:mm:ss";
constexpr double readySeconds = 3, digitSeconds = 1;

} // namespace

void welldone::onStart() {
    const engine::DateTime now = engine::clock().now();
    // The course's clock is static, so it outlives the change of scene and can still be read here.
    const double seconds = now.secondsSince(GameSetup::levelTimeStart);
    core::ManagerScript::logcat("now: {} timestart: {}", engine::formatDate(now, logPattern),
                                engine::formatDate(GameSetup::levelTimeStart, logPattern));
    if (leveltime)
        leveltime->text = Sphere::clockText(seconds);
    auto& settings = engine::settings();
    // The sum is stored as well as shown, so each start of this screen adds to the total: a stored
    // 40 and a course of 12.5 seconds leave 52.5.
    const float total = settings.getFloat(LaunchKeys::totaltime, 0) + static_cast<float>(seconds);
    settings.setFloat(LaunchKeys::totaltime, total);
    settings.save();
    if (totaltime)
        totaltime->text = Sphere::clockText(total);
    after(secondsShown, &welldone::next);
}

void welldone::next() {
    MasterManager::ChangeSceneWithoutCloudPublish(
        MasterManager::TwoPlayerModeEnabled ? core::ScenesStrings::Golf2players : core::ScenesStrings::Golf);
}

void WorldEnd::onStart() {
    if (totaltime)
        totaltime->text = Sphere::clockText(engine::settings().getFloat(LaunchKeys::score, 0));
}

void WaitForIt::onStart() {
    start(countDown());
}

// The steps take 3 + 1 + 1 + 1 = 6 seconds before the scene changes. All four texts are used
// without a null check, so each must be set.
engine::Routine WaitForIt::countDown() {
    push(*getReady, {0, 1});
    co_await engine::seconds(readySeconds);
    getReady->setActive(false);
    three->setActive(true);
    push(*three, {-1, 0});
    co_await engine::seconds(digitSeconds);
    three->setActive(false);
    two->setActive(true);
    push(*two, {1, 0});
    co_await engine::seconds(digitSeconds);
    two->setActive(false);
    one->setActive(true);
    push(*one, {-1, 0});
    co_await engine::seconds(digitSeconds);
    MasterManager::changeScene(nextScene);
}

void WaitForIt::push(engine::Object& text, Vec2 direction) const {
    if (auto* body = text.get<engine::Body2D>())
        body->addForce(direction * static_cast<float>(force));
}

void Player2GolfSphere::onUpdate() {
    auto& body = object().require<engine::Body2D>();
    body.addForce(input::AccelManagerNew::getClampedAngleAsRatioPlayer2());
    // This is a soft limit: the tilt still pushes, but above maxspedX a force equal and opposite
    // to the velocity works against it. At speed 3 with a limit of 2, the counterforce is 3.
    if (glm::length(body.velocity) > maxspedX)
        body.addForce(-body.velocity);
}

void BasicGolfLikeMovementScript::onUpdate() {
    object().require<engine::Body2D>().addForce(input::AccelManagerNew::getClampedAngleAsRatio() * speed);
}

} // namespace games::golf
