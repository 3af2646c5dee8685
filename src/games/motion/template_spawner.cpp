/*
 * Makes the world scroll by shifting children along z, and stocks it with random copies of
 * templates. GameMover moves its children each frame and then calls afterScrolling, where
 * SwapGameMover exchanges its two floor pieces. SpawnGameMover fills the way ahead at start, then
 * runs a routine that spawns again each time a set distance has been travelled.
 */
#include "games/motion/template_spawner.h"

#include "core/utilities/random_utils.h"
#include "engine/services/time.h"
#include "games/motion/game_manager.h"

namespace games::motion {
namespace {

constexpr float halfTurn = 180;

float movementSpeed() {
    return GameManager::Instance ? GameManager::Instance->MovementSpeed : 0;
}

} // namespace

engine::Object* TemplateSpawner::SpawnAt(engine::Vec3 position, engine::Quat rotation) {
    if (templates.empty())
        return nullptr;
    const engine::Template& chosen = core::RandomUtils::ChooseRandom(templates);
    // The copy is placed relative to its parent, so the world position and rotation are converted
    // first.
    engine::Object& made =
        engine::spawn(chosen, object(), object().toLocal(position), engine::inverse(object().rotation()) * rotation);
    LastSpawned = made;
    return &made;
}

void GameMover::onUpdate() {
    const float travel = movementSpeed() * _speedModifier * engine::time().delta();
    if (travel != 0)
        for (engine::Object* child : object().children())
            child->setLocalPosition(child->localPosition() - engine::Vec3{0, 0, travel});
    afterScrolling();
}

void SpawnGameMover::onStart() {
    // The left point alone sets how far to fill, and the spacing must be above 0 for the loop to
    // end. With the point at z 45 and a spacing of 10, rows land at 35, 25, 15, 5, -5 and -15. The
    // row at the point itself is left to keepSpawning, which starts with a wait of 0.
    if (_simulateAtStart && leftSpawnPoint && _distanceBetweenSpawns > 0) {
        const float reach = leftSpawnPoint->position().z + _distanceBetweenSpawns;
        for (float s = 0; s < reach;) {
            s += _distanceBetweenSpawns;
            spawnScenery({0, 0, -s});
        }
    }
    start(keepSpawning());
}

void SpawnGameMover::spawnScenery(engine::Vec3 offset) {
    if (!spawner)
        return;
    if (leftSpawnPoint && SpawnLeft)
        spawner->SpawnAt(leftSpawnPoint->position() + offset, leftSpawnPoint->rotation());
    if (rightSpawnPoint && SpawnRight)
        spawner->SpawnAt(rightSpawnPoint->position() + offset,
                         rightSpawnPoint->rotation() * engine::turnAbout(engine::axis::up, halfTurn));
}

engine::Routine SpawnGameMover::keepSpawning() {
    float wait = 0;
    while (true) {
        // Repeats when one frame covers several spacings: a wait of -12 at spacing 10 spawns at
        // offsets -12 and -2 and leaves 8.
        while (wait <= 0) {
            if (movementSpeed() <= 0)
                co_return;
            // The leftover carries over, so the pieces keep their spacing whatever the frame time.
            spawnScenery({0, 0, wait});
            wait += _distanceBetweenSpawns;
        }
        co_await engine::nextFrame();
        wait -= movementSpeed() * engine::time().delta();
    }
}

void SwapGameMover::onStart() {
    if (front && back) {
        frontStart_ = front->localPosition().z;
        backStart_ = back->localPosition().z;
    }
}

void SwapGameMover::afterScrolling() {
    if (!front || !back || back->localPosition().z > frontStart_)
        return;
    engine::Vec3 place = front->localPosition();
    // Keeps the original gap, overshoot included. With starts of 0 and 20, a back piece at -0.5
    // sends the front one to 19.5.
    place.z = back->localPosition().z - frontStart_ + backStart_;
    front->setLocalPosition(place);
    // The handles trade roles while the recorded starts stay, so the same test serves the next
    // exchange.
    std::swap(front, back);
}

} // namespace games::motion
