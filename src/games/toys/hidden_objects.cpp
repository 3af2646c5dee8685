/*
 * Wakes hidden objects for a particular signed-in user and counts the taps that unlock more. The
 * count is static, so addClick, play and EasterTrySetBallActive work on the same number, and a
 * change of scene does not reset it.
 */
#include "games/toys/hidden_objects.h"

#include "accounts/local/login_helper.h"
#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider_2d.h"

#include <algorithm>
#include <cctype>

namespace games {
namespace {

std::string upper(std::string text) {
    // The letter is taken as unsigned because toupper is undefined for negative char values.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

} // namespace

void HiddenObjectDeveloper::onStart() {
    const auto& signedIn = accounts::LoginHelper::currentUser;
    if (hidden && signedIn && upper(signedIn->username) == upper(core::MasterManager::developerUsername))
        hidden->setActive(true);
}

void EasterClick::onStart() {
    const auto& signedIn = accounts::LoginHelper::currentUser;
    if (easterGO && signedIn && signedIn->username == user)
        easterGO->setActive(true);
}

void EasterClick::addClick() {
    ++currentClick;
    core::ManagerScript::logcat("clicky{}", currentClick);
    if (!sound.empty())
        engine::playOnce(engine::AudioClip(sound));
}

void EasterClick::play() {
    // The eighth tap is the first to pass 7; asking any earlier throws the count away.
    if (currentClick > tapsToPlay)
        core::MasterManager::changeScene(playground);
    else
        currentClick = 0;
}

void EasterClick::EasterTrySetBallActive() {
    // At a count of 4 the ball is no longer woken, so this has to be called right at the third
    // tap.
    if (currentClick != tapsForBall)
        return;
    if (ball)
        ball->setActive(true);
    for (const auto& holder : colliders)
        if (holder)
            for (auto* collider : holder->getAll<engine::Collider2D>())
                collider->setEnabled(true);
}

} // namespace games
