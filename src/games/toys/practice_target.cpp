/*
 * Flags a touched target before telling its listeners, so they hear it once.
 */
#include "games/toys/practice_target.h"

namespace games {

void PracticeTarget::onTriggerStay(engine::Collider2D& other) {
    if (taken_ || other.object().tag != "Player")
        return;
    taken_ = true;
    taken.emit();
    object().destroy();
}

} // namespace games
