#pragma once

#include "engine/physics/collider_3d.h"
#include "engine/scene/component.h"

namespace Marblo {

class PlayerController;

namespace MapObjects {
/// The behaviour of a tile. The world resets it for every new attempt.
class MapObject : public engine::Component {
public:
    virtual void Reset() {}

protected:
    /// The ball's controller when `other` belongs to the ball, else null.
    static PlayerController* ballOf(engine::Collider3D& other);
};
} // namespace MapObjects
using MapObjects::MapObject;

namespace MapObjects {
/// A tile that a switch toggles.
class ISwitchable {
public:
    virtual ~ISwitchable() = default;
    virtual void OnSwitchTriggered() = 0;
};
} // namespace MapObjects
using MapObjects::ISwitchable;

} // namespace Marblo
