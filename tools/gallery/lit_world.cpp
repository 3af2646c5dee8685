/*
 * Builds two 3D scenes on the same landscape of page, camera, sky, fog and ground. One sets out
 * primitives, trees, falling crates and a fountain; the other fills a grid with a thousand
 * spinning cubes. Trees, crates and cubes each share one mesh, built once before the loop that
 * places them.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_view.h"
#include "engine/graphics/model.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/physics_3d.h"
#include "gallery/gallery.h"
#include "scenes/kit/readouts.h"

namespace gallery {
namespace {

using namespace engine;
namespace theme = kit::theme;

constexpr Color grass = Color::hex(0x7CC060), leaves = Color::hex(0x2F8F46), bark = Color::hex(0x7A5233);

void addLandscape(Scene& scene, std::string title) {
    const kit::Page made = page(scene, std::move(title));
    made.title.color = theme::background;
    kit::hudStat(made.body, kit::literal("Score"), {0, 0, 180, 96}).text = "1000";

    auto& environment = kit::camera3D(scene, {0, 4, -9}, {0, 1.5f, 0}).object().add<Environment>();
    environment.sky.enabled = true;
    environment.fog = {true, environment.sky.horizon, 12, 70};

    Object& ground = scene.create("Ground");
    ground.add<MeshView>(Model().plane({400, 400}, grass));
    // The box is 1 thick and sunk by half of that, so its top lies at height 0, where the plane is
    // drawn.
    ground.add<Collider3D>(shapes::Box{{400, 1, 400}}).offset = {0, -0.5f, 0};
}

void spin(Object& object, float secondsATurn) {
    object.add<Animator>().addState({"Spin", secondsATurn, true, poses::rotation({{0, {}}, {1, {0, 360, 0}}})});
}

void addPrimitives(Scene& scene) {
    const Model models[]{Model().bevelledBox(Vec3(1), 0.15f, theme::highlight),
                         Model().sphere(0.6f, theme::danger),
                         Model().cylinder(0.5f, 1, theme::accent),
                         Model().cone(0.6f, 1.1f, theme::series),
                         Model().capsule(0.35f, 1.2f, theme::danger),
                         Model().wedge(Vec3(1), theme::highlight),
                         Model().torus(0.45f, 0.16f, theme::accent, {{}, {90, 0, 0}})};
    float x = -5.4f;
    for (const Model& model : models) {
        // Seven shapes 1.8 apart run from -5.4 to 5.4, centred on x = 0. Only the child spins; the
        // shadow stays with the stand.
        Object& stand = scene.create("Primitive", {std::exchange(x, x + 1.8f), 0, -2});
        addBlobShadow(stand, 0.9f);
        Object& shape = stand.createChild("Shape", {0, 0.6f, 0});
        shape.add<MeshView>(model);
        spin(shape, 8);
    }
}

void addAvenue(Scene& scene) {
    const SharedMesh tree =
        Model().cylinder(0.2f, 1, bark, {0, 0.5f, 0}).sides(7).cone(1.1f, 2.6f, leaves, {0, 2.2f, 0});
    // Trees alternate between the two sides, 3 further away each time, so each side has one every
    // 6.
    for (int i = 0; i < 24; ++i)
        scene.create("Tree", {i % 2 ? 8 : -8, 0, 4 + 3 * i}).add<MeshView>(tree);
}

void addTumblingCrates(Scene& scene) {
    const SharedMesh crate = Model().bevelledBox(Vec3(1), 0.08f, Color::hex(0xD9A066));
    for (int i = 0; i < 8; ++i) {
        // Staggered sideways and turned 11 degrees more each time, the crates topple instead of
        // landing as a neat tower.
        Object& object = scene.create("Crate", {3 + 0.2 * (i % 3), 1 + 1.5 * i, 4 + 0.3 * (i % 2)});
        object.rotate(Vec3(11 * i));
        object.add<MeshView>(crate);
        object.add<Collider3D>();
        object.add<Body3D>();
    }
}

void addFountain(Scene& scene) {
    Object& fountain = scene.create("Fountain", {-3, 0, 4});
    fountain.add<MeshView>(Model().sides(14).frustum(1.3f, 1.1f, 0.6f, theme::secondary));
    auto& spray = fountain.add<ParticleEmitter>();
    spray.rate = 120;
    spray.loop = true;
    spray.shape = ParticleEmitter::Shape::Cone;
    // Straight up, speeds of 5 to 7 against a pull of 9 reach about 1.4 to 2.7 high.
    spray.speed = {5, 7};
    spray.gravity = {0, -9, 0};
    spray.palette = {theme::series, theme::text};
}

} // namespace

void buildLitWorld(Scene& scene) {
    addLandscape(scene, "Lit 3D");
    addPrimitives(scene);
    addAvenue(scene);
    addTumblingCrates(scene);
    addFountain(scene);
}

void buildThousandMeshes(Scene& scene) {
    constexpr int columns = 40, rows = 25;
    addLandscape(scene, "1,000 meshes");
    const SharedMesh cube = Model().box(Vec3(0.26f), colors::white);
    for (int i = 0; i < columns * rows; ++i) {
        // Columns run along x and rows along z: i = 83 gives column 3 and row 2, so x is -6.6 and
        // z is 1.4.
        Object& object = scene.create("Cube", {-7.8 + 0.4 * (i % columns), 0.4, 0.7 * (i / columns)});
        object.add<MeshView>(cube).tint = blend(theme::highlight, theme::danger, shareOf(0, columns, i % columns));
        // Turns take 2 to 6 seconds. As the 40 columns divide by 5, a whole column turns at the
        // same pace.
        spin(object, static_cast<float>(2 + i % 5));
    }
}

} // namespace gallery
