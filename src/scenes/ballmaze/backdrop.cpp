#include "ballmaze/shell/gui_button.h"
#include "ballmaze/world/scenery.h"
#include "engine/graphics/mesh_view.h"
#include "engine/graphics/model.h"
#include "scenes/ballmaze/ball_maze_scene.h"

#include <cmath>

namespace scenes {
namespace {

using engine::Color;
using engine::Model;
using engine::Vec3;

constexpr Color sea = Color::hex(0x6FB7D6), shallows = Color::hex(0x9AD3E0), beach = Color::hex(0xEAD9AE),
                grass = Color::hex(0x8CC47E), grassDark = Color::hex(0x5E9F70), rock = Color::hex(0xA7B0BA),
                rockDark = Color::hex(0x7D8894), trunk = Color::hex(0x8A5A3B), crown = Color::hex(0x3E8E5A),
                crownLight = Color::hex(0x62AE6B), cloud = Color::hex(0xF7FAFC);

/// The boards float high above a sea of islands; its middle lies under the middle of the larger maps.
const Vec3 middle{7, -24, 8};
constexpr float seaRadius = 170;
constexpr int islandCount = 26;
constexpr int cloudCount = 12;
/// Successive islands a golden angle apart never line up, however many there are.
constexpr float goldenTurn = 2.39996f;

/// The same scatter on every run, so every screenshot and test sees one landscape.
float scatter(int index, int salt) {
    const float wave = std::sin(static_cast<float>(index * 127 + salt * 311) * 12.9898f) * 43758.547f;
    return wave - std::floor(wave);
}

Model island(float size, bool rocky) {
    // From the top down, as the camera sees it: what lies higher hides what is drawn after it, which a software
    // driver then need not shade.
    Model land;
    if (rocky)
        land.sides(5)
            .frustum(size * 0.2f, size * 0.05f, size * 0.6f, rockDark, {size * 0.25f, 1 + size * 0.35f, size * 0.2f})
            .frustum(size * 0.35f, size * 0.1f, size * 0.9f, rock, {-size * 0.2f, 1 + size * 0.5f, 0});
    else
        land.sides(6).frustum(size * 0.4f, size * 0.15f, size * 0.35f, grassDark,
                              {-size * 0.15f, 0.6f + size * 0.6f, size * 0.1f});
    land.sides(7).frustum(size * 0.8f, size * 0.45f, size * 0.5f, grass, {size * 0.05f, 0.6f + size * 0.25f, 0});
    land.sides(8).frustum(size, size * 0.85f, 0.8f, beach, {0, 0.2f, 0});
    land.sides(9).frustum(size * 1.15f, size, 0.6f, shallows, {0, -0.2f, 0});
    return land;
}

Model tree(float height) {
    return Model()
        .sides(5)
        .cylinder(height * 0.08f, height * 0.4f, trunk, {0, height * 0.2f, 0})
        .sides(6)
        .cone(height * 0.32f, height * 0.6f, crown, {0, height * 0.6f, 0})
        .cone(height * 0.24f, height * 0.4f, crownLight, {0, height * 0.85f, 0});
}

/// The sea with its islands and their trees, as one mesh: a single draw for the whole landscape. The trees come
/// before their island and the islands before the sea, for the same reason as an island's parts.
Model landscape() {
    Model world;
    for (int i = 0; i < islandCount; ++i) {
        const float angle = goldenTurn * static_cast<float>(i) + scatter(i, 1);
        const float distance = 10 + 70 * scatter(i, 2) * scatter(i, 2);
        const float size = 2.5f + 4.5f * scatter(i, 3);
        const Vec3 at{distance * std::sin(angle), 0, distance * std::cos(angle)};
        const float top = 0.6f + size * 0.5f;
        for (int t = 0; t < 3; ++t) {
            const float turn = 6.2832f * scatter(i, 5 + t), reach = size * (0.3f + 0.35f * scatter(i, 8 + t));
            world.add(tree(2 + 1.5f * scatter(i, 11 + t)),
                      at + Vec3(reach * std::sin(turn), top - 0.3f, reach * std::cos(turn)));
        }
        world.add(island(size, i % 3 == 0), {at, {0, 360 * scatter(i, 4), 0}});
    }
    world.sides(24).frustum(seaRadius, seaRadius, 0.5f, sea, {0, -0.25f, 0});
    return world;
}

/// Low, puffy clouds that drift between the boards and the sea.
Model clouds() {
    Model sky;
    sky.sides(7);
    for (int i = 0; i < cloudCount; ++i) {
        const float angle = 6.2832f * (static_cast<float>(i) + scatter(i, 21)) / cloudCount;
        const float distance = 8 + 50 * scatter(i, 22);
        const float size = 1.6f + 1.4f * scatter(i, 23);
        const Vec3 at{distance * std::sin(angle), 11 + 3 * scatter(i, 24), distance * std::cos(angle)};
        const Vec3 flat{1, 0.55f, 1};
        sky.sphere(size, cloud, {at, {}, flat})
            .sphere(size * 0.75f, cloud, {at + Vec3(size * 1.1f, -0.2f, 0.3f), {}, flat})
            .sphere(size * 0.65f, cloud, {at + Vec3(-size, -0.3f, -0.2f), {}, flat});
    }
    return sky;
}

/// A ring that turns slowly about the middle, shown in the menus and hidden in play.
engine::MeshView& addRing(engine::Scene& scene, const char* name, const engine::SharedMesh& mesh,
                          float degreesPerSecond) {
    engine::Object& ring = scene.create(name, middle);
    ring.add<Marblo::RotateBackground>().rotation = {0, degreesPerSecond, 0};
    auto& view = ring.add<engine::MeshView>(mesh);
    ring.add<Marblo::HideDuringGameplay>();
    return view;
}

} // namespace

std::array<engine::Handle<engine::MeshView>, 2> addBallMazeBackdrop(engine::Scene& scene) {
    static const engine::SharedMesh land = landscape();
    static const engine::SharedMesh puffs = clouds();
    return {addRing(scene, "Backdrop", land, 1.5f), addRing(scene, "Clouds", puffs, -3)};
}

} // namespace scenes
