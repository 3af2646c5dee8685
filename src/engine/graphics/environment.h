#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// A surface gets a blend of the two ambient colours, by how far it faces up, plus the sun that falls on it.
/// With these values, level ground shows about its own colour.
struct Lighting {
    Vec3 sunDirection{0.4f, -0.8f, 0.45f}; ///< The way the light travels.
    Color sun{0.48f, 0.46f, 0.41f};
    Color skyAmbient{0.62f, 0.64f, 0.68f};
    Color groundAmbient{0.50f, 0.48f, 0.47f};
};

/// Thickens evenly between two distances in front of the camera.
struct Fog {
    bool enabled = false;
    Color color = Color::hex(0xDCEFFA); ///< Best the sky's horizon colour.
    float start = 20, end = 100;
};

/// Takes the place of the camera's background.
struct Sky {
    bool enabled = false;
    Color top = Color::hex(0x5FB4F0);
    Color horizon = Color::hex(0xDCEFFA); ///< Also all that lies below it.
};

/// The light and the air of a 3D scene. The last live one in the tree holds; without any, these defaults do.
class Environment : public Component {
public:
    Lighting lighting;
    Fog fog;
    Sky sky;
};

} // namespace engine
