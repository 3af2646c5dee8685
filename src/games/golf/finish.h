#pragma once

#include "engine/graphics/sprite.h"

namespace games::golf {

/// The hole. On some courses it wanders to and fro between its bounds.
class Finish : public engine::Component {
public:
    int level = 0;
    engine::Handle<engine::Sprite> sprite;
    engine::Vec2 upperRight{7.31f, 3.04f}, lowerLeft{-7.31f, -3.04f};
    float speedX = 0.1f, speedY = 0.1f; ///< Units a frame.
    bool isRun = true, isRunX = true, isRunY = false;

    void onStart() override;
    void onUpdate() override;

private:
    void placeFor(int course);
};

} // namespace games::golf
