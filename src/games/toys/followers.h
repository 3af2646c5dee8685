#pragma once

#include "engine/scene/object.h"

namespace games {

/// Eases towards its target after every frame's updates, in place and in turn.
class SmoothCameraFollow : public engine::Component {
public:
    engine::Handle<engine::Object> _followTarget;
    float _followLerp = 0.1f; ///< Share of the way each frame.

    void onLateUpdate() override;
};

/// Keeps its object just behind another one.
class FollowScript : public engine::Component {
public:
    engine::Handle<engine::Object> FollowMe;

    void onUpdate() override;
};

} // namespace games
