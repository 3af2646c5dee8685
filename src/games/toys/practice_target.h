#pragma once

#include "engine/physics/collider_2d.h"

namespace games {

/// A target that goes once the cursor, tagged "Player", stays on it.
class PracticeTarget : public engine::Component {
public:
    engine::Signal<> taken;

    void onTriggerStay(engine::Collider2D& other) override;

private:
    bool taken_ = false;
};

/// Marks a practice scene.
class PracticeGameFlow : public engine::Component {};
/// Marks a practice scene's menu.
class PracticeMenu : public engine::Component {};

} // namespace games
