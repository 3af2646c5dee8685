/*
 * Runs the course of a game: level, bar length, lives, points and sky colour. Level, length, lives
 * and points are static, so the other components read them without a handle. restartGame sets them
 * all up from the stored launch level, nextLevel moves on or ends the game, and removeLife falls
 * back to restartGame when the last life goes.
 */
#include "games/eggbump/egg_level.h"

#include "core/texts/localization_manager.h"
#include "engine/audio/audio.h"
#include "engine/physics/body_2d.h"
#include "engine/services/settings.h"
#include "engine/services/time.h"
#include "games/eggbump/egg_manager.h"
#include "games/shared/level_banner.h"

#include <algorithm>
#include <fmt/format.h>

namespace games::eggbump {

// A starting length of 16 gives 16, 11 and 6 for levels 1 to 3; level 4 would give 1 and is held
// at 5.
int eggLevel::lengthAt(int startingLength, int level) {
    return std::max(shortening, startingLength - shortening * level + shortening);
}

void eggLevel::onStart() {
    // Must come first, as the label shows the level that it sets.
    restartGame();
    startAnimation();
}

void eggLevel::resetBall() {
    if (!ball)
        return;
    ball->setLocalPosition(ballStart);
    ball->setLocalRotation({});
    if (auto* body = ball->get<engine::Body2D>()) {
        body->velocity = {};
        body->angularVelocity = 0;
    }
}

void eggLevel::setBarLength() {
    if (!ground)
        return;
    // Only the length along x changes; the bar keeps its thickness.
    const engine::Vec3 scale = ground->localScale();
    ground->setLocalScale({static_cast<float>(groundLength), scale.y, 1});
}

void eggLevel::restartGame() {
    eggPoints::points = 0;
    // The component also brings the life images back; without it only the count is reset.
    if (eggLives::instance)
        eggLives::instance->resetLives();
    else
        eggLives::lives = eggLives::fullLives;
    eggPoints::points = 0;
    resetBall();
    // A launch level below 0 is no level: the game starts at the first.
    level = std::max(engine::settings().getInt("level", 0), 0) + 1;
    // Worked out from the level, since a game can start above level 1: a stored 1 means level 2
    // and a bar of 11.
    groundLength = lengthAt(startingLength, level);
    setBarLength();
    if (eggBackground::instance)
        eggBackground::instance->changeBG(level);
}

void eggLevel::nextLevel() {
    ++level;
    const int last = eggManager::instance ? eggManager::instance->finalLevel : 3;
    // With a final level of 3, finishing it makes the level 4 and shows the result. Bar, ball and
    // points stay as they are.
    if (level > last) {
        // The result shows the stored time, so the time played is stored first.
        if (eggTimer::instance)
            eggTimer::instance->storeTime();
        if (eggManager::instance)
            eggManager::instance->showWellDone(true);
        return;
    }
    eggPoints::points = 0;
    if (eggBackground::instance)
        eggBackground::instance->changeBG(level);
    if (particles)
        particles->play();
    if (levelSound)
        engine::playOnce(levelSound);
    if (groundLength > shortening)
        groundLength -= shortening;
    setBarLength();
    resetBall();
    startAnimation();
}

void eggLevel::startAnimation() {
    animateLabel = true;
    if (label) {
        label->text = fmt::format("{} {}", core::LocalizationManager::GetLocalizedValue("EggBumpLevel"), level);
        label->object().setLocalPosition(LevelLabelStartPos);
    }
}

void eggLevel::onUpdate() {
    if (!animateLabel || !label)
        return;
    engine::Object& shown = label->object();
    currentAnimateSpeed = raiseBanner(shown, LevelLabelStartPos.x, stopLabelAt, animateSpeed, minAnimateSpeed);
    // The label has arrived when it is as far above the origin as it began below: from -450 to
    // 450.
    if (shown.localPosition().y >= -LevelLabelStartPos.y)
        animateLabel = false;
}

void eggLives::removeLife() {
    // The last life is never counted down to 0; the lives are refilled and the game restarts.
    if (lives < 2) {
        resetLives();
        if (eggLevel::instance)
            eggLevel::instance->restartGame();
        return;
    }
    --lives;
    // The reduced count is the index of the image to hide: going from 3 to 2 hides image 2, so
    // they vanish from the end.
    if (static_cast<std::size_t>(lives) < livesImages.size() && livesImages[lives])
        livesImages[lives]->setActive(false);
}

void eggLives::resetLives() {
    lives = fullLives;
    for (std::size_t index = 0; index < livesImages.size() && index < fullLives; ++index)
        if (livesImages[index])
            livesImages[index]->setActive(true);
}

void eggPoints::onCreate() {
    instance = *this;
    // The count is static and would otherwise carry over from an earlier scene.
    points = 0;
}

void eggPoints::onUpdate() {
    if (label && eggManager::instance)
        label->text = fmt::format("{}/{}", points, eggManager::instance->levelFinishScore);
}

void eggBackground::changeBG(int level) {
    const auto count = static_cast<int>(bgcolor.size());
    // Wraps round in both directions, as % can give a negative result. With three colours, level 4
    // gives index 0 and level 0 gives index 2.
    const int index = ((level - 1) % count + count) % count;
    if (background)
        background->background = bgcolor.at(static_cast<std::size_t>(index));
}

} // namespace games::eggbump
