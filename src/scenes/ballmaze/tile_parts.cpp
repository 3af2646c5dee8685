#include "scenes/ballmaze/tile_parts.h"

#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/world/floor_sides.h"
#include "ballmaze/world/game_world.h"
#include "ballmaze/world/scenery.h"
#include "engine/graphics/mesh_view.h"
#include "engine/graphics/particle_emitter.h"

#include <cmath>
#include <map>
#include <tuple>

namespace scenes::ballmaze {

using engine::Color;
using engine::Model;
using engine::Object;
using engine::SharedMesh;
using engine::Template;
using engine::Vec3;

/// The floor's top is at the grid's height: the tile's object stands half a unit lower.
Model slabModel(Color colour) {
    return Model().box(Vec3(1), colour);
}

/// The slab's top with only the sides that show, by `FloorSides`' bits; all of them give the whole box.
SharedMesh slabWithSides(Color colour, int shown) {
    static std::map<std::tuple<float, float, float, int>, SharedMesh> made;
    SharedMesh& mesh = made[{colour.r, colour.g, colour.b, shown}];
    if (mesh)
        return mesh;
    if (shown == Marblo::FloorSides::All)
        return mesh = slabModel(colour);
    constexpr float half = 0.5f, quarterTurn = 90;
    Model model;
    model.plane(engine::Vec2(1), colour, {0, half, 0});
    const std::pair<int, engine::Placement> sides[]{
        {Marblo::FloorSides::PlusX, {{half, 0, 0}, {0, 0, -quarterTurn}}},
        {Marblo::FloorSides::MinusX, {{-half, 0, 0}, {0, 0, quarterTurn}}},
        {Marblo::FloorSides::PlusZ, {{0, 0, half}, {quarterTurn, 0, 0}}},
        {Marblo::FloorSides::MinusZ, {{0, 0, -half}, {-quarterTurn, 0, 0}}}};
    for (const auto& [bit, place] : sides)
        if (shown & bit)
            model.plane(engine::Vec2(1), colour, place);
    return mesh = model;
}

/// The floor's collider goes on the tile itself, unless the tile's own collider must be the only one there. What lies
/// on the slab is a mesh of its own, so that play can trim the slab's hidden sides.
Object& floorPart(Object& tile, const SharedMesh& onTop, bool colliderBelow, Color colour) {
    Object& part = tile.createChild("Floor");
    (colliderBelow ? part : tile).add<engine::Collider3D>(engine::shapes::Box{Vec3(1)}).friction = 0.6f;
    // A checkerboard shows the grid; the tint is worked into the merged mesh, so it costs nothing to draw.
    constexpr float darker = 0.9f;
    const Vec3 at = tile.position();
    const bool odd = (std::lround(at.x) + std::lround(at.z)) % 2 != 0;
    part.add<engine::MeshView>(slabWithSides(colour, Marblo::FloorSides::All)).tint =
        odd ? Color{darker, darker, darker, 1} : engine::colors::white;
    part.add<Marblo::FloorSides>().slabFor = [colour](int shown) { return slabWithSides(colour, shown); };
    if (onTop)
        part.createChild("Top").add<engine::MeshView>(onTop);
    return part;
}

/// Whatever the ball rolls into on top of the tile.
engine::Collider3D& sensor(Object& tile, Vec3 size) {
    auto& trigger = tile.add<engine::Collider3D>(engine::shapes::Box{size});
    trigger.isTrigger = true;
    trigger.offset = {0, 0.5f + size.y / 2, 0};
    return trigger;
}

engine::AudioSource& sound(Object& tile, engine::AudioClip clip) {
    auto& source = tile.add<engine::AudioSource>();
    source.clip = std::move(clip);
    return source;
}

Template burst(const char* name, std::vector<Color> palette, int count, float speed, const engine::AudioClip& clip) {
    return {name, [palette = std::move(palette), count, speed, clip](Object& effect) {
                if (clip) {
                    auto& source = effect.add<engine::AudioSource>();
                    source.clip = clip;
                    source.volume = Marblo::CommonData::mainGame ? Marblo::CommonData::mainGame->effectsGain() : 1;
                    source.playOnStart = true;
                }
                auto& particles = effect.add<engine::ParticleEmitter>();
                particles.burst = count;
                particles.duration = 0.2f;
                particles.speed = {speed * 0.4f, speed};
                particles.gravity = {0, -6, 0};
                particles.lifetime = {0.4f, 0.9f};
                particles.palette = palette;
                effect.add<Marblo::DestroyOnReset>();
                effect.destroy(1.5f);
            }};
}

} // namespace scenes::ballmaze
