#pragma once

#include "engine/scene/object.h"

namespace games::crop {

/// Folds a sickle's blade down under the board as it comes in, and raises it as it swings out, so that a sickle
/// that is in stays out of sight.
class SickleReach : public engine::Component {
public:
    engine::Handle<engine::Object> blade;
    float foldedDegrees = -110; ///< About the sickle's own z axis, outwards and down.

    void onLateUpdate() override;
};

} // namespace games::crop
