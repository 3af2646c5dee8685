#pragma once

#include "engine/graphics/mesh.h"

namespace engine {
class MeshView;
}
#include "engine/scene/object.h"

namespace games::crop {

/// Turns the board model with the game's angles.
class TiltBoard : public engine::Component {
public:
    void onUpdate() override;
};

/// The same from a board's own tilt, for either player.
class TiltVimo : public engine::Component {
public:
    engine::Vec3 finalRotation;

    void onStart() override;
    void onUpdate() override;
};

/// Shows the bare board while the game waits, and the player's feet on it while it runs.
class VimoSwitcher : public engine::Component {
public:
    engine::SharedMesh vimoFootTexture, vimoTexture;
    engine::Handle<engine::MeshView> vimoRender; ///< Its first child's mesh, found at its start.

    void onStart() override;

    void onUpdate() override;
};

/// Rolls the field towards the player.
class MoveWorldToHero : public engine::Component {
public:
    void onUpdate() override;
};

/// Removes what has passed the player, or gone out of sight after being seen.
class DestroyOnInvisible : public engine::Component {
public:
    void onUpdate() override;

protected:
    virtual float lastDepth() const;

private:
    bool seen_ = false;
};

/// The same for scenery, which lies farther back.
class DestroyGrassOnInvisible : public DestroyOnInvisible {
protected:
    float lastDepth() const override;
};

/// Scrolls its material's texture with the field, along the field.
class AnimateTexture : public engine::Component {
public:
    engine::Vec2 direction{0, 1};
    float textureTilingY = 50;
    float startingTextureTilingY = 0;

    void onCreate() override { startingTextureTilingY = textureTilingY; }
    void onUpdate() override;
    void speedFactor(float factor) { textureTilingY = startingTextureTilingY * factor; }
};

/// Scrolls it across the field.
class AnimateTextureX : public engine::Component {
public:
    engine::Vec2 direction{-1, 0};
    float textureTilingX = 0;

    void onUpdate() override;
    void speedFactor(float factor) { textureTilingX = -factor; }
};

/// Lets the ground under the board run faster as the player leans forward, and sideways as they lean aside.
class BoardGroundMovement : public engine::Component {
public:
    float forwardConstant = 1;
    float sideDamping = 1;
    engine::Handle<AnimateTexture> along;
    engine::Handle<AnimateTextureX> across;

    void onUpdate() override;
};

} // namespace games::crop
