#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"

namespace games::golf {

/// Gives each course its emblem and its colour.
class GolfLevel : public engine::Component {
public:
    std::vector<std::string> Levels; ///< At least 20 pictures.
    engine::Handle<engine::Sprite> sprite;
    engine::Handle<engine::Image> bgcolor;

    /// The colour of a course, if it has one of its own.
    static std::optional<engine::Color> colourOf(int level);
    /// The entry of `Levels` that a course shows.
    static int emblemOf(int level);

    void onStart() override;
};

/// Gives each course but the first its own ground.
class Background : public engine::Component {
public:
    static constexpr engine::Vec3 courseScale{0.83f, 0.606f, 1};

    std::vector<std::string> Backgrounds; ///< At least 20 pictures.
    engine::Handle<engine::Sprite> sprite;

    void onStart() override;
};

} // namespace games::golf
