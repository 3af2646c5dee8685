#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <memory>
#include <string>

namespace engine {

/// How a surface looks. Changing a shared one changes every mesh that wears it.
struct Material {
    Color color;                    ///< Multiplies the vertex colours and the texture.
    Color emission = colors::black; ///< Added whatever the light.
    bool unlit = false;
    /// Blends by the alpha of its vertices and texture. A `color` or a tint that is not opaque has this effect too.
    bool transparent = false;
    bool doubleSided = false;
    int order = 0;       ///< Transparent surfaces are drawn by this, then the farther first.
    std::string texture; ///< A picture's name, or empty. It repeats.
    Vec2 tiling{1, 1};   ///< The texture is read at uv * tiling + offset.
    Vec2 offset;

    bool operator==(const Material&) const = default;
};

using SharedMaterial = std::shared_ptr<Material>;

/// For example `makeMaterial({.color = red, .unlit = true})`.
inline SharedMaterial makeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

} // namespace engine
