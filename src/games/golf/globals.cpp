#include "games/golf/globals.h"

#include "core/settings/launch_keys.h"
#include "engine/services/clock.h"
#include "engine/services/settings.h"

#include <optional>

namespace games::golf {

using core::LaunchKeys;

engine::DateTime Globals::timeStart() {
    static const engine::DateTime firstUse = engine::clock().now();
    return firstUse;
}

int Globals::level() {
    return engine::settings().getInt(LaunchKeys::level, 0);
}

void Globals::setLevel(int value) {
    timeStart();
    Level = value;
    engine::settings().setInt(LaunchKeys::level, wrapped(value, engine::settings().getInt(LaunchKeys::difficulty, 0)));
}

int Globals::wrapped(int value, int difficulty) {
    // Only the end of a band is looked at, so a course below the band's start stays as it is.
    switch (difficulty) {
    case HARD:
        return value > HardEndLevel ? MeduimEndLevel + 1 : value;
    case MEDIUM:
        return value > MeduimEndLevel ? EasyEndLevel + 1 : value;
    case EASY:
        return value > EasyEndLevel ? 0 : value;
    default:
        return value % maxlevel;
    }
}

} // namespace games::golf
