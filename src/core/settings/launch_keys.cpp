/*
 * Hands a game its starting values through the stored settings, skipping each field left at its
 * "keep" value.
 */
#include "core/settings/launch_keys.h"

#include "engine/services/settings.h"

namespace core {

void LaunchSettings::store() const {
    engine::Settings& settings = engine::settings();
    if (level >= 0)
        settings.setInt(LaunchKeys::level, level);
    if (difficulty >= 0)
        settings.setInt(LaunchKeys::difficulty, difficulty);
    if (sensitivity > 0)
        settings.setFloat(LaunchKeys::sensitivity, sensitivity);
    // Zero counts as a time: 0 stores 0 seconds and clears the three totals, while -1 leaves all
    // four keys alone.
    if (time >= 0) {
        settings.setFloat(LaunchKeys::timer, static_cast<float>(time));
        for (const char* total : {LaunchKeys::totaltime, LaunchKeys::leveltime, LaunchKeys::score})
            settings.setFloat(total, 0);
    }
    settings.save();
}

} // namespace core
