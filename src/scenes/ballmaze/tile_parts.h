#pragma once

#include "engine/audio/audio_source.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/model.h"
#include "engine/physics/collider_3d.h"
#include "engine/scene/template.h"

#include <vector>

/// The pieces that the ball maze's tiles are built from: the floor slab, sensors, sounds and bursts.
namespace scenes::ballmaze {

/// The floor's sandstone.
inline constexpr engine::Color stone = engine::Color::hex(0xE8D9B8);
/// Colours that the tiles and the ball share.
inline constexpr engine::Color startBlue = engine::Color::hex(0x60A5FA), gold = engine::Color::hex(0xFBBF24),
                               white = engine::Color::hex(0xF8FAFC), springRed = engine::Color::hex(0xFB7185);

/// A slab that plain boxes and one face on top keep within what a software driver draws in time.
engine::Model slabModel(engine::Color colour = stone);
/// The slab's top with only the sides that show, by `FloorSides`' bits; all of them give the whole box. Shared.
engine::SharedMesh slabWithSides(engine::Color colour, int shown);
/// The floor under a tile, with its collider on the tile itself unless `colliderBelow`; `onTop` is a mesh of its own
/// on the slab, so that play can trim the slab's hidden sides.
engine::Object& floorPart(engine::Object& tile, const engine::SharedMesh& onTop = {}, bool colliderBelow = false,
                          engine::Color colour = stone);
/// Whatever the ball rolls into on top of the tile.
engine::Collider3D& sensor(engine::Object& tile, engine::Vec3 size = {0.9f, 0.5f, 0.9f});
engine::AudioSource& sound(engine::Object& tile, engine::AudioClip clip);
/// A short shower of particles, with a sound, that goes when the map is reset.
engine::Template burst(const char* name, std::vector<engine::Color> palette, int count, float speed,
                       const engine::AudioClip& clip = {});

/// The ball that the player steers, and the ghost of a run that is replayed.
engine::Template playerBall();
engine::Template ghostBall();

} // namespace scenes::ballmaze
