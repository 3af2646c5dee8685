/*
 * Measures the stretched sprite, stacks copies of its picture downwards as children, and then
 * disables the original.
 */
#include "core/utilities/texture_script.h"

#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"

namespace core {

void textureScript::onCreate() {
    auto& stretched = object().require<engine::Sprite>();
    const float height = stretched.worldBounds().size().y;
    // Dividing by the scale gives the unstretched height: a sprite 4 units high at scale 4 becomes
    // four tiles of height 1, at offsets 0, -1, -2 and -3.
    const float tileHeight = height / object().localScale().y;
    const int tiles = std::max(1, static_cast<int>(engine::roundHalfEven(height)));
    for (int i = 0; i < tiles; ++i) {
        const engine::Vec3 position = object().position() - engine::axis::up * (static_cast<float>(i) * tileHeight);
        engine::Object& tile = engine::activeScene().create("Tile", position);
        tile.add<engine::Sprite>(stretched.picture, stretched.size, stretched.order).pivot = stretched.pivot;
        tile.setParent(&object());
    }
    stretched.setEnabled(false);
}

} // namespace core
