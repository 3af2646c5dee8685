/*
 * Runs what falls in the catch game and the floor it lands on, along with the camera shake, side
 * walls, character size and menu buttons. Much of it meets in static values of EggGameManager: the
 * magnet and gravity act on coins, and the floor sets a shake that CameraShake counts down. The
 * floor tells things apart by tag, and the taken and spent flags keep one from counting twice.
 */
#include "games/catch/catch_items.h"

#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/scene.h"
#include "engine/services/log.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "games/catch/egg_game_manager.h"
#include "games/catch/egg_player_control.h"
#include "games/catch/egg_scoring.h"

#include <algorithm>

namespace games::catcher {

namespace {

constexpr float weightShake = 0.3f, magnetShake = 0.1f;

} // namespace

// The offset runs from the character to the coin, so a coin on the right is pushed left. Two
// masses of 1 at a distance of 2 give 2 / 4 = 0.5 times magnetPower; at distances below 1 the
// divisor stays 1.
float Coin::pull(float coinMass, float playerMass, engine::Vec2 offset) {
    const float squared = std::max(glm::dot(offset, offset), nearestPull * nearestPull);
    const float towards = offset.x > 0 ? -1.0f : 1.0f;
    return (coinMass + playerMass) / squared * EggGameManager::magnetPower * towards;
}

void Coin::onCreate() {
    player = engine::findByTag("Player");
    topWall = engine::findByTag("topWall");
    auto* own = object().get<engine::Collider2D>();
    auto* wall = topWall ? topWall->get<engine::Collider2D>() : nullptr;
    if (own && wall)
        own->ignore(*wall);
    if (auto* body = object().get<engine::Body2D>())
        body->gravityScale = EggGameManager::gravityScale;
}

void Coin::onUpdate() {
    auto* body = object().get<engine::Body2D>();
    if (!EggGameManager::magnetOn || !player || !body)
        return;
    const engine::Vec2 offset = engine::Vec2(object().position() - player->position());
    distanceMagnitude = glm::length(offset);
    const auto* playerBody = player->get<engine::Body2D>();
    const float playerMass = playerBody ? playerBody->mass : 1;
    // This and the other figures are recorded in the fields; the force itself comes from pull, and
    // acts sideways only.
    const float squared = std::max(distanceMagnitude * distanceMagnitude, nearestPull * nearestPull);
    gravitaion = (body->mass + playerMass) / squared;
    sign = offset.x > 0 ? -1.0f : 1.0f;
    body->addForce({pull(body->mass, playerMass, offset), 0});
}

void Weight::blast() {
    // Set before anything else, so that the floor ignores further touches during the burst.
    spent = true;
    if (auto* body = object().get<engine::Body2D>()) {
        body->velocity = {};
        body->gravityScale = 0;
    }
    if (auto* animator = object().get<engine::Animator>())
        animator->setTrigger("blast");
    else
        destruct();
}

void Weight::destruct() {
    engine::log::info("destroy weight");
    object().destroy();
}

void EggFloor::onTriggerEnter(engine::Collider2D& other) {
    engine::Object& thing = other.object();
    if (thing.tag == "PickUp") {
        Coin* coin = thing.get<Coin>();
        if (coin && coin->taken)
            return;
        if (coin)
            coin->taken = true;
        thing.destroy();
        if (EggTimer::instance)
            EggTimer::instance->timer -= EggTimer::penaltyTime;
        engine::playOnce(pickupsSound);
        if (particles)
            engine::spawn(particles, thing.position() + distanceToFloor).destroy(EggPlayerControl::effectSeconds);
    } else if (thing.tag == "Damager") {
        Weight* weight = thing.get<Weight>();
        if (weight && weight->spent)
            return;
        EggGameManager::shake = weightShake;
        if (weight)
            weight->blast();
        engine::playOnce(weightSound);
    } else if (thing.tag == "Hat") {
        EggGameManager::shake = magnetShake;
        thing.destroy();
    }
}

void CameraShake::onEnable() {
    if (camTransform)
        originalPos_ = camTransform->localPosition();
}

void CameraShake::onUpdate() {
    if (!camTransform)
        return;
    float& shake = EggGameManager::shake;
    if (shake > 0) {
        // An effect of its own numbers, so that shaking never changes what falls next.
        const engine::Vec3 jolt{random_.between(-1, 1), random_.between(-1, 1), random_.between(-1, 1)};
        // Each jolt starts from the resting place, so they do not add up to a drift. The 1e-6
        // keeps normalize from dividing by zero if all three numbers are 0.
        camTransform->setLocalPosition(originalPos_ + glm::normalize(jolt + 1e-6f) * random_.unit() * shakeAmount);
        shake -= engine::time().delta() * decreaseFactor;
    } else {
        shake = 0;
        camTransform->setLocalPosition(originalPos_);
    }
}

void WallsRelocation::onStart() {
    // Half the wall's own width is added so that its inner face meets the edge: 9 seen and a width
    // of 1 put it at 9.5.
    const float x = halfWidthSeen + object().worldScale().x / 2;
    const engine::Vec3 at = object().position();
    object().setPosition({isLeftWall ? -x : x, at.y, 0});
    core::ManagerScript::logcat("posx: {}", x);
}

float playerDifficulty::sizeFor(const std::string& difficulty, float easy, float medium, float hard) {
    if (difficulty == "easy")
        return easy;
    // Any other text, an empty one included, means medium.
    return difficulty == "hard" ? hard : medium;
}

void playerDifficulty::onStart() {
    const float size = sizeFor(engine::settings().getText("difficulty"), easySize, mediumSize, hardSize);
    object().setLocalScale({size, size, 1});
    if (auto* player = object().get<EggPlayerControl>()) {
        // Facing is a matter of mirroring the scale, so both directions must carry the chosen size
        // or a turn would undo it.
        player->faceLeft = {size, size, 1};
        player->faceRight = {-size, size, 1};
    }
}

void rocket::onTriggerEnter(engine::Collider2D& other) {
    // Acts on odd levels only, so once level 1 has become 2 a second touch does nothing.
    if (other.object().tag != "Player" || EggGameManager::level % 2 == 0)
        return;
    engine::log::info("enterrrr");
    if (EggGameManager::instance)
        EggGameManager::instance->nextLevel();
}

void EggMenu::startGame() {
    core::MasterManager::changeScene("EggDifficulty");
}

void EggMenu::highScores() {
    // Games store levels from 1 up under this key, so -1 stands apart from them.
    engine::settings().setInt("currentLevel", -1);
    engine::settings().save();
    core::MasterManager::changeScene("EggHighScore");
}

void EggMenu::quit() {
    core::MasterManager::quitToMainMenu();
}

void EggMenu::DifficultyBtn(const std::string& difficulty) {
    engine::settings().setText("difficulty", difficulty);
    engine::settings().save();
    core::ManagerScript::ChangeScene("EggGame");
}

} // namespace games::catcher
