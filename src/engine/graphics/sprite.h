#pragma once

#include "engine/graphics/graphic.h"
#include "engine/math/bounds.h"

namespace engine {

/// A picture in its object's x-y plane, tinted by `color`. It is drawn over all meshes.
class Sprite : public Graphic {
public:
    std::string picture; ///< Such as "golf/flag", for data/art/golf/flag.svg.
    Vec2 size{1, 1};     ///< Local units.
    Vec2 pivot{0.5f};    ///< The point of the picture that lies at the object, as shares from the bottom left.
    bool flipX = false;  ///< About the pivot.
    bool flipY = false;

    Sprite() = default;
    Sprite(std::string picture, Vec2 size, int drawOrder = 0) : picture(std::move(picture)), size(size) {
        order = drawOrder;
    }

    Bounds worldBounds() const;

    Rect bounds() const override { return flip()(unflipped()); }
    void paint(Painter& painter) const override;

private:
    Rect unflipped() const { return {-size * pivot, size * (1.0f - pivot)}; }
    Affine flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}; }
};

} // namespace engine
