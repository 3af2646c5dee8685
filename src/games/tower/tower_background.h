#pragma once

#include "engine/scene/object.h"

namespace games {

/// Carries the backdrop up at half the base scroll.
class BackGround : public engine::Component {
public:
    static constexpr float share = 0.5f;

    void onStep() override;
};

/// One of two backdrop tiles tagged "Respawn" that take turns: when one reaches the ceiling, the other goes below it.
class attachToBottom : public engine::Component {
public:
    static constexpr float tileHeight = 35.1f; ///< World units.

    engine::Handle<engine::Object> otherbg;

    /// Goes straight below the partner tile.
    void pop(const engine::Object& partner);
};

} // namespace games
