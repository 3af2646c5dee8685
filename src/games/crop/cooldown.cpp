/*
 * Plays one cooldown as a chain of steps driven by flags. Show turns both icons on and starts the
 * filling; when it is complete, the colour icon shrinks and flies to its target at the same time,
 * then returns to rest and raises full. ShowBelowImages watches that flag, hides the icons and
 * clears it for the next cooldown. While the field stands still, both the filling and the flight
 * wait.
 */
#include "games/crop/cooldown.h"

#include "core/log/manager_script.h"
#include "engine/services/time.h"
#include "engine/ui/image.h"
#include "games/crop/helper.h"
#include "games/crop/states.h"

#include <algorithm>
#include <cmath>

namespace games::crop {
namespace {

constexpr float approachRate = 4; ///< Share of the remaining way a second, roughly.
// Easing nears 0.1 without quite arriving, so a scale slightly above it ends the shrinking.
constexpr float shrunkEnough = 0.103f;
constexpr float nearTargetAcross = 5, nearTargetBelow = 10;

float now() {
    return static_cast<float>(engine::time().now());
}

bool fieldMoves() {
    return States::Instance && States::Instance->currentGameSpeed != 0;
}

} // namespace

engine::Image& CooldownAnimate::image() const {
    return object().require<engine::Image>();
}

void CooldownAnimate::onStart() {
    image().fillAmount = 0;
    image().setEnabled(false);
    // Replaces whatever duration was set before the start.
    animTime = 1.6f;
    startTime = 0;
    animFlag = full = false;
}

void CooldownAnimate::Activate() {
    startTime = now();
    animFlag = true;
    full = false;
    cropLog("Activated " + object().name);
}

void CooldownAnimate::onUpdate() {
    if (animFlag)
        fill();
    if (shrinkAnimPlaying || moveToCenterAnimPlaying)
        shrinkAndFly();
}

void CooldownAnimate::fill() {
    if (now() >= startTime + animTime) {
        image().fillAmount = 1;
        animFlag = false;
        // Both movements begin together, but each ends on its own.
        shrinkAnimPlaying = moveToCenterAnimPlaying = true;
    } else if (!fieldMoves()) {
        // Moving the start along with the clock freezes the filling, so it resumes where it
        // stopped.
        startTime += engine::time().delta();
    } else {
        // With animTime 1.6, after 0.4 seconds 1.2 remain, and the amount is 1 - 1.2 / 1.6 = 0.25.
        image().fillAmount = 1 - (startTime + animTime - now()) / animTime;
    }
}

void CooldownAnimate::shrinkAndFly() {
    if (!fieldMoves())
        return;
    // A frame of 0.05 seconds covers a fifth of the remaining way. The clamp keeps frames longer
    // than 0.25 seconds from overshooting.
    const float share = std::clamp(engine::time().delta() * approachRate, 0.0f, 1.0f);
    if (shrinkAnimPlaying) {
        engine::Vec3 scale = object().localScale();
        scale.x += (smallScale - scale.x) * share;
        scale.y += (smallScale - scale.y) * share;
        object().setLocalScale({scale.x, scale.y, 1});
        if (scale.x <= shrunkEnough && scale.y <= shrunkEnough) {
            object().setLocalScale({smallScale, smallScale, 1});
            shrinkAnimPlaying = false;
        }
    }
    if (moveToCenterAnimPlaying) {
        engine::Vec3 at = object().localPosition();
        at.x += (targetPosOnVimo.x - at.x) * share;
        at.y += (targetPosOnVimo.y - at.y) * share;
        object().setLocalPosition({at.x, at.y, 0});
        // The height is checked on one side only: the icon comes from below, and any height above
        // the margin counts as arrived.
        if (std::abs(at.x - targetPosOnVimo.x) <= nearTargetAcross && at.y >= targetPosOnVimo.y - nearTargetBelow) {
            object().setLocalPosition({targetPosOnVimo, 0});
            moveToCenterAnimPlaying = false;
        }
    }
    if (!shrinkAnimPlaying && !moveToCenterAnimPlaying) {
        putBack();
        full = true;
    }
}

void CooldownAnimate::putBack() {
    // The image stays enabled here; hiding it is left to ShowBelowImages.
    image().fillAmount = 0;
    object().setLocalScale({restScale, restScale, 1});
    object().setLocalPosition({origPos, 0});
}

void CooldownAnimate::HaltAnim() {
    animFlag = shrinkAnimPlaying = moveToCenterAnimPlaying = false;
    putBack();
    // Raising full makes a halted cooldown end like a finished one, with the icons hidden at the
    // watcher's next update.
    full = true;
}

void ShowBelowImages::onCreate() {
    // The order of the images matters: the first found serves as grey and the second as colour,
    // unless they were already set.
    const auto images = object().getAllInChildren<engine::Image>(engine::Search::Everything);
    if (!grey && !images.empty())
        grey = images[0];
    if (!color && images.size() > 1)
        color = images[1];
}

void ShowBelowImages::Show() {
    cropLog("Showing from " + object().name);
    if (grey)
        grey->setEnabled(true);
    if (color) {
        color->setEnabled(true);
        if (auto* filling = color->object().get<CooldownAnimate>())
            filling->Activate();
    }
}

void ShowBelowImages::onUpdate() {
    CooldownAnimate* filling = color ? color->object().get<CooldownAnimate>() : nullptr;
    if (!filling)
        return;
    if (filling->full) {
        if (grey)
            grey->setEnabled(false);
        color->setEnabled(false);
        // Left set, the flag would hide the icons again on the first update of a later showing if
        // Activate had not cleared it.
        filling->full = false;
    } else if (!filling->animFlag && grey) {
        // Once the filling ends, the grey icon goes and the colour one flies alone.
        grey->setEnabled(false);
    }
}

void ShowBelowImages::HaltAnim() {
    CooldownAnimate* filling = color ? color->object().get<CooldownAnimate>() : nullptr;
    if (!filling) {
        core::ManagerScript::logcat("fail");
        return;
    }
    filling->HaltAnim();
}

} // namespace games::crop
