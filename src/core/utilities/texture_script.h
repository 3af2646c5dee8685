#pragma once

#include "engine/scene/component.h"

namespace core {

/// Replaces its object's stretched `Sprite` by a column of unstretched ones, from its position downwards: one for
/// each world unit of its height.
class textureScript : public engine::Component {
public:
    void onCreate() override;
};

} // namespace core
