/*
 * Builds the runner game's meshes in code from simple coloured shapes, without loading any model.
 * Each function fills a Model through chained calls, sets options such as the number of sides
 * ahead of the shapes they are meant for, and returns the result as a shared mesh. Nothing is
 * cached here, so a second call builds the mesh again, and a caller that needs many copies should
 * keep the one it got. The sizes are tied to the colliders and heights in runner_world.cpp and
 * must change together with them.
 */
#include "scenes/runner/runner_models.h"

#include "engine/graphics/model.h"

#include <array>
#include <cmath>

namespace scenes::runner {
namespace {

using engine::Color;
using engine::Model;
using engine::Vec3;

constexpr Color sand = Color::hex(0xF2D49B), sandEdge = Color::hex(0xC99A5B), plank = Color::hex(0xB7793F);
constexpr Color teal = Color::hex(0x2DD4BF), tealDark = Color::hex(0x14998A), white = Color::hex(0xF3F7FB);
constexpr Color ink = Color::hex(0x0E1A2B), coral = Color::hex(0xFB7185), coralDark = Color::hex(0xD9485F);
constexpr Color wood = Color::hex(0xC98A4B), woodDark = Color::hex(0x8A5A2B), stone = Color::hex(0x9AA7B4);
constexpr Color stoneDark = Color::hex(0x6B7785), gold = Color::hex(0xFBBF24), goldDark = Color::hex(0xD99A0B);
constexpr Color leaves = Color::hex(0x3FA34D), leavesDark = Color::hex(0x2A7A3A), bark = Color::hex(0x8B5E34);
constexpr Color grass = Color::hex(0x7CC060);
constexpr Color foam = Color::hex(0xB5E6EE), surf = Color::hex(0xE6F7FA), shallows = Color::hex(0x74CAD8),
                sail = Color::hex(0xFFF7E8);

/// Wave crests lie on a grid, each shifted by a fixed pattern, out to this far; none within the strip's reach.
constexpr int crestRows = 10;
// Ten rows at a spacing of 4 carry the crests 40 units out from the middle on each side, before
// the shift.
constexpr float crestSpacing = 4, stripClearX = 3, stripClearZ = 7;
/// The lanes run along both axes as the view turns: things that stand up keep this far from either.
constexpr float laneClear = 7;

} // namespace

// The underside lies at -0.04 - 0.21 = -0.25 and the planks end at 0.235, which keeps the mesh
// within the 0.5 thick collider that runner_world.cpp gives each tile.
engine::SharedMesh tile() {
    return Model()
        .bevelledBox({3.2f, 0.42f, 0.96f}, 0.05f, sandEdge, {0, -0.04f, 0})
        .box({3.0f, 0.04f, 0.84f}, sand, {0, 0.2f, 0})
        .box({0.08f, 0.02f, 0.6f}, plank, {-0.9f, 0.225f, 0})
        .box({0.08f, 0.02f, 0.6f}, plank, {0.9f, 0.225f, 0});
}

engine::SharedMesh runner() {
    Model model;
    model.smooth()
        .sides(12)
        .capsule(0.3f, 0.78f, teal, {0, 0.44f, 0})
        .sphere(0.13f, white, {-0.22f, 0.62f, 0.12f})
        .sphere(0.07f, ink, {-0.31f, 0.63f, 0.14f})
        .capsule(0.1f, 0.3f, tealDark, {0, 0.12f, 0.14f})
        .capsule(0.1f, 0.3f, tealDark, {0, 0.12f, -0.14f});
    // Both eyes sit at negative x, so the figure looks towards -x, the side where the camera is
    // first placed.
    model.sphere(0.13f, white, {-0.22f, 0.62f, -0.12f}).sphere(0.07f, ink, {-0.31f, 0.63f, -0.14f});
    return model.cone(0.12f, 0.22f, gold, {0, 0.92f, 0});
}

// The dark bands are 0.94 deep against the crate's 0.9, so they stand out by 0.02 on either side.
// With equal sizes the faces would coincide and flicker.
engine::SharedMesh crate() {
    return Model()
        .bevelledBox({0.9f, 0.9f, 1.5f}, 0.06f, wood, {0, 0.45f, 0})
        .box({0.94f, 0.12f, 1.54f}, woodDark, {0, 0.2f, 0})
        .box({0.94f, 0.12f, 1.54f}, woodDark, {0, 0.7f, 0})
        .box({0.94f, 0.9f, 0.1f}, woodDark, {0, 0.45f, 0});
}

engine::SharedMesh barrier() {
    return Model()
        .box({0.16f, 0.9f, 0.16f}, white, {0, 0.45f, -0.7f})
        .box({0.16f, 0.9f, 0.16f}, white, {0, 0.45f, 0.7f})
        .bevelledBox({0.18f, 0.24f, 1.6f}, 0.04f, coral, {-0.02f, 0.72f, 0})
        .bevelledBox({0.18f, 0.24f, 1.6f}, 0.04f, coralDark, {-0.02f, 0.38f, 0})
        .sphere(0.09f, gold, {0, 0.96f, -0.7f})
        .sphere(0.09f, gold, {0, 0.96f, 0.7f});
}

engine::SharedMesh boulder() {
    return Model()
        .sides(7)
        .capsule(0.46f, 0.92f, stone, {{0, 0.44f, 0.28f}, {0, 20, 8}, {1, 0.9f, 1}})
        .capsule(0.4f, 0.8f, stoneDark, {{0.05f, 0.38f, -0.38f}, {0, -30, -6}, {1, 0.9f, 1}});
}

// The inner disc is narrower than the rim but thicker, 0.1 against 0.08, so it shows 0.01 proud on
// both faces. Turning by 90 degrees about z lays the cylinder's upright axis along x.
engine::SharedMesh coin() {
    return Model()
        .sides(14)
        .cylinder(0.36f, 0.08f, goldDark, {{}, {0, 0, 90}})
        .cylinder(0.27f, 0.1f, gold, {{}, {0, 0, 90}});
}

engine::SharedMesh palm() {
    Model model;
    model.sides(6).frustum(0.16f, 0.1f, 2.4f, bark, {{0.1f, 1.2f, 0}, {0, 0, -6}});
    for (int leaf = 0; leaf < 5; ++leaf) {
        constexpr float spacing = 72, outwards = 0.55f;
        const float turn = static_cast<float>(leaf) * spacing;
        const float radians = glm::radians(turn);
        // The 0.2 is about where the leaning trunk's top ends up. The minus before the sine
        // matches a turn about y, which carries +x towards -z, so each leaf's long side points
        // away from the trunk. Leaf 1 turns by 72 degrees and lands near x 0.37, z -0.52.
        const Vec3 at{0.2f + outwards * std::cos(radians), 2.3f, -outwards * std::sin(radians)};
        model.box({1.3f, 0.06f, 0.34f}, leaf % 2 ? leaves : leavesDark, {at, {0, turn, -18}});
    }
    return model;
}

engine::SharedMesh islet() {
    return Model().sides(9).frustum(3.2f, 2.6f, 0.8f, sandEdge).frustum(2.4f, 1.6f, 0.5f, grass, {0, 0.55f, 0});
}

engine::SharedMesh lagoonLife() {
    Model model;
    model.sides(8);
    for (int row = -crestRows; row <= crestRows; ++row)
        for (int column = -crestRows; column <= crestRows; ++column) {
            const int shift = (row * 7 + column * 13) % 5;
            const Vec3 at{static_cast<float>(column) * crestSpacing + static_cast<float>(shift) * 0.6f, 0.02f,
                          static_cast<float>(row) * crestSpacing + static_cast<float>(shift - 2) * 0.7f};
            // Tests the shifted place, not the grid point, and drops a crest only when it is near
            // on both axes. Row 1, column 0 has shift 2 and lands at x 1.2, z 4, so it is left
            // out; row 2, column 0 has shift 4 and lands at x 2.4, z 9.4, so it stays.
            if (std::abs(at.x) < stripClearX && std::abs(at.z) < stripClearZ)
                continue;
            model.plane({0.1f, 0.5f + 0.15f * static_cast<float>(shift)}, foam, {at, {0, 6.0f * (shift - 2), 0}});
        }
    // Buoys mark where the lanes end, ahead and to the sides.
    for (const float x : {9.0f, 15.0f, 21.0f})
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 at{x, 0, side * laneClear};
            model.cylinder(0.34f, 0.04f, shallows, at)
                .capsule(0.2f, 0.2f, coral, at + Vec3{0, 0.24f, 0})
                .cylinder(0.22f, 0.1f, white, at + Vec3{0, 0.3f, 0})
                .sphere(0.07f, gold, at + Vec3{0, 0.62f, 0});
        }
    // Sandbanks with a ring of surf, in the corners between the lanes' lines; warm, unlike the grey boulders that
    // come down the lanes.
    constexpr std::array<Vec3, 6> rocks{
        {{12, 0, 11}, {19, 0, -10}, {-11, 0, 12}, {-13, 0, -9}, {9, 0, -15}, {-9, 0, -16}}};
    // The surf ring is the widest part, at most 1.2 * 1.6 = 1.92. The places are at least 9 from
    // both axes, so the ring's inner edge stays at 7.08 or more, just beyond laneClear. A bigger
    // size or a nearer place would reach into the lanes.
    for (std::size_t index = 0; index < rocks.size(); ++index) {
        const Vec3 at = rocks[index];
        // Sizes repeat as 0.7, 0.95 and 1.2 along the list.
        const float size = 0.7f + 0.25f * static_cast<float>(index % 3);
        model.cylinder(size * 1.6f, 0.03f, surf, at)
            .cylinder(size * 1.35f, 0.04f, shallows, at)
            .frustum(size * 1.1f, size * 0.7f, 0.22f, sandEdge, at)
            .frustum(size * 0.7f, size * 0.4f, 0.12f, sand, at + Vec3{0, 0.22f, 0})
            .cone(size * 0.25f, size * 0.5f, grass, {at + Vec3{size * 0.2f, 0.3f, 0}, {0, 35.0f * index, 0}});
    }
    return model.roughen(0.02f);
}

engine::SharedMesh sailboat() {
    Model model;
    model.bevelledBox({1.8f, 0.36f, 0.7f}, 0.08f, wood, {0, 0.12f, 0})
        .box({1.6f, 0.06f, 0.56f}, sand, {0, 0.31f, 0})
        .box({0.5f, 0.3f, 0.5f}, wood, {{0.95f, 0.14f, 0}, {0, 45, 0}, {1, 1, 0.7f}})
        .box({0.06f, 1.8f, 0.06f}, woodDark, {0, 1.2f, 0});
    // Three sides and a depth scaled to 0.08 turn a cone into a thin triangular sail.
    model.sides(3).cone(0.55f, 1.5f, sail, {{0.35f, 1.25f, 0}, {}, {1, 1, 0.08f}});
    return model.cone(0.3f, 0.8f, coral, {{-0.35f, 0.95f, 0}, {}, {1, 1, 0.08f}});
}

} // namespace scenes::runner
