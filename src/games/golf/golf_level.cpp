/*
 * Dresses the scene for the stored course once, when it starts: one component sets the emblem and
 * a colour, the other the ground picture and its scale. Each reads the level for itself and
 * changes nothing when the level has no entry here.
 */
#include "games/golf/golf_level.h"

#include "games/golf/globals.h"

#include <array>

namespace games::golf {
namespace {

constexpr int coursesWithLooks = 20;

// Indexed by level. More entries than coursesWithLooks would not compile, but too few would,
// leaving the last ones value-initialised.
constexpr std::array<engine::Color, coursesWithLooks> courseColours{{
    engine::Color::bytes(93, 103, 140),  engine::Color::bytes(178, 156, 120), engine::Color::bytes(85, 115, 175),
    engine::Color::bytes(255, 200, 112), engine::Color::bytes(54, 189, 255),  engine::Color::bytes(255, 221, 0),
    engine::Color::bytes(240, 139, 32),  engine::Color::bytes(23, 230, 211),  engine::Color::bytes(176, 78, 215),
    engine::Color::bytes(244, 78, 172),  engine::Color::bytes(0, 159, 80),    engine::Color::bytes(187, 213, 48),
    engine::Color::bytes(98, 124, 251),  engine::Color::bytes(241, 96, 33),   engine::Color::bytes(255, 66, 0),
    engine::Color::bytes(16, 226, 255),  engine::Color::bytes(255, 30, 91),   engine::Color::bytes(7, 75, 160),
    engine::Color::bytes(249, 87, 255),  engine::Color::bytes(23, 230, 105),
}};

bool hasLook(int level) {
    return level >= 0 && level < coursesWithLooks;
}

} // namespace

std::optional<engine::Color> GolfLevel::colourOf(int level) {
    if (!hasLook(level))
        return {};
    return courseColours[static_cast<std::size_t>(level)];
}

int GolfLevel::emblemOf(int level) {
    // The second and the fourth course show each other's emblem.
    constexpr int second = 1, fourth = 3;
    // Level 1 gives 3 and 3 gives 1, while any other level, such as 5, gives itself.
    return level == second ? fourth : level == fourth ? second : level;
}

void GolfLevel::onStart() {
    const int level = Globals::level();
    if (!hasLook(level))
        return;
    if (bgcolor)
        bgcolor->color = *colourOf(level);
    if (sprite)
        sprite->picture = Levels.at(static_cast<std::size_t>(emblemOf(level)));
}

void Background::onStart() {
    const int level = Globals::level();
    // Course 0 is left out, so it keeps the picture and the scale that the scene already has.
    if (level < 1 || level >= coursesWithLooks || !sprite)
        return;
    sprite->picture = Backgrounds.at(static_cast<std::size_t>(level));
    object().setLocalScale(courseScale);
}

} // namespace games::golf
