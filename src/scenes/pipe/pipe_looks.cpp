/*
 * Describes the worlds of the tube, the items in it and the crafts as meshes and templates for the
 * pipe game to use. worlds() calls world() once per look, and each call fills its generators
 * through placers(), which takes its items from the small functions before it. An item's mesh is a
 * function-local static, made on the first call, so the worlds share one mesh per item. Shapes are
 * placed by their centres from about y = 0 upwards, and sides() and smooth() hold for the shapes
 * that follow until they are set again.
 */
#include "scenes/pipe/pipe_looks.h"

#include "engine/graphics/model.h"
#include "games/pipe/pipe_placers.h"

#include <array>

namespace scenes::pipe_looks {
namespace {

using engine::Color;
using engine::Model;
using engine::Vec3;
using namespace games::pipe;

// The scale for the items as well: the tallest, the crystal and the mine, reach y = 0.5, half of
// this radius. A narrower tube needs smaller items.
constexpr float tubeRadius = 1;
constexpr int quadsAround = 12;
constexpr float ringLength = 1.1f;
constexpr float itemHeight = 0.42f;

const Color rock = Color::hex(0x4B5A70);
const Color warning = Color::hex(0xFB7185), warningDark = Color::hex(0xB8374F);
const Color gold = Color::hex(0xFBBF24), goldDark = Color::hex(0xD97706);
const Color white = Color::hex(0xF3F7FB);

// The foot is 0.08 high around y = 0.04 and the main spike 0.42 high around y = 0.29, so the spike
// starts at 0.29 - 0.21 = 0.08, just where the foot ends. Change one and the other has to follow.
PipeItemTemplate crystal() {
    static const engine::SharedMesh look = Model()
                                               .sides(6)
                                               .frustum(0.26f, 0.2f, 0.08f, rock, {0, 0.04f, 0})
                                               .cone(0.2f, 0.42f, warning, {0, 0.29f, 0})
                                               .cone(0.1f, 0.26f, warningDark, {0.14f, 0.17f, 0.05f})
                                               .cone(0.09f, 0.22f, warningDark, {-0.12f, 0.15f, -0.08f});
    return {"Crystal", "obstacle", look, 0.23f, itemHeight};
}

// The white bands are 0.02 wider and deeper than the body, so they stand out by 0.01 on each side.
// At equal sizes their faces would coincide with the body's and flicker.
PipeItemTemplate barrier() {
    static const engine::SharedMesh look = Model()
                                               .bevelledBox({0.34f, 0.36f, 0.44f}, 0.05f, warning, {0, 0.18f, 0})
                                               .box({0.36f, 0.07f, 0.46f}, white, {0, 0.12f, 0})
                                               .box({0.36f, 0.07f, 0.46f}, white, {0, 0.27f, 0})
                                               .sides(8)
                                               .sphere(0.06f, gold, {0, 0.4f, 0});
    return {"Barrier", "obstacle", look, 0.23f, itemHeight};
}

PipeItemTemplate mine() {
    Model spiky;
    spiky.sides(8).smooth().sphere(0.17f, rock, {0, 0.22f, 0}).smooth(false).sides(5);
    // One spike points up and four to the sides, none down. The angle both moves the cone 0.2 out
    // from the ball's centre and tilts it, so it points outwards. With its height of 0.16 it spans
    // 0.12 to 0.28 from that centre, which buries its base in the ball of radius 0.17.
    for (const Vec3& angle : {Vec3{0, 0, 0}, Vec3{90, 0, 0}, Vec3{0, 0, 90}, Vec3{-90, 0, 0}, Vec3{0, 0, -90}})
        spiky.cone(0.06f, 0.16f, warning, {Vec3{0, 0.22f, 0} + engine::fromEuler(angle) * Vec3{0, 0.2f, 0}, angle});
    static const engine::SharedMesh look = spiky;
    return {"Mine", "obstacle", look, 0.22f, itemHeight, 3};
}

/// Harmless: it lights the wall between the obstacles, and leaves room to steer.
PipeItemTemplate lamp() {
    static const engine::SharedMesh look = Model()
                                               .sides(8)
                                               .frustum(0.12f, 0.09f, 0.05f, rock, {0, 0.025f, 0})
                                               .smooth()
                                               .sphere(0.07f, Color::hex(0xFEF3C7), {0, 0.08f, 0});
    return {"Lamp", "", look, 0, 0.1f};
}

// The stem ends at y = 0.09, just inside the ball, whose lowest point is at 0.24 - 0.16 = 0.08, so
// no gap shows between them.
PipeItemTemplate shieldOrb() {
    static const engine::SharedMesh look = Model()
                                               .sides(12)
                                               .smooth()
                                               .sphere(0.16f, gold, {0, 0.24f, 0})
                                               .smooth(false)
                                               .torus(0.22f, 0.03f, goldDark, {{0, 0.24f, 0}, {90, 0, 0}})
                                               .sides(6)
                                               .cylinder(0.05f, 0.1f, goldDark, {0, 0.04f, 0});
    return {"ShieldOrb", "PickUp", look, 0.3f, itemHeight, 4};
}

// Makes new placers on each call, so the worlds do not share them. Repeating lamp() sets the mix:
// obstacles are three of the eight random entries and two of the five in each other list. One more
// obstacle without more lamps raises that share.
std::vector<std::shared_ptr<const PipeItemGenerator>> placers() {
    auto random = std::make_shared<RandomPlacer>();
    random->itemPrefabs = {crystal(), barrier(), mine(), lamp(), lamp(), lamp(), lamp(), lamp()};
    auto spiral = std::make_shared<SpiralPlacer>();
    spiral->itemPrefabs = {crystal(), mine(), lamp(), lamp(), lamp()};
    auto pickUp = std::make_shared<PickUpPlacer>();
    pickUp->pickUpPrefab = shieldOrb();
    pickUp->obstaclePrefabs = {barrier(), crystal(), lamp(), lamp(), lamp()};
    return {random, spiral, pickUp};
}

// The worlds have the same tube, rings and items, and differ in colour, panel and bends. Both
// radii have to stay above the tube's own radius of 1, or the inner side of a bend would fold into
// itself.
PipeTemplate world(Color wall, std::string panel, float minRadius, float maxRadius) {
    PipeTemplate look;
    look.pipeRadius = tubeRadius;
    look.pipeSegmentCount = quadsAround;
    look.ringDistance = ringLength;
    look.minCurveRadius = minRadius;
    look.maxCurveRadius = maxRadius;
    look.minCurveSegmentCount = 6; // The pick-up placer needs three rings at the least.
    look.maxCurveSegmentCount = 11;
    look.generators = placers();
    look.material = engine::makeMaterial({.color = wall, .texture = std::move(panel)});
    return look;
}

} // namespace

std::vector<PipeTemplate> worlds() {
    return {world(Color::hex(0x5EEAD4), "pipe/reef_panel", 7, 14),
            world(Color::hex(0xFDBA74), "pipe/ember_panel", 6, 12),
            world(Color::hex(0xA5B4FC), "pipe/nebula_panel", 8, 16)};
}

// Built anew on each call, unlike the items, because the hull's colour varies. The layers meet
// without gaps, at 0 to 0.06, 0.06 to 0.09 and 0.09 to 0.16, and the dome's lower half is sunk
// into the top one.
engine::SharedMesh craft(Color hull) {
    const Color rim = Color::hex(0xE2E8F0), glass = Color::hex(0x93C5FD), light = Color::hex(0xFDE68A);
    Model saucer;
    saucer.sides(16)
        .frustum(0.16f, 0.3f, 0.06f, hull, {0, 0.03f, 0})
        .cylinder(0.3f, 0.03f, rim, {0, 0.075f, 0})
        .frustum(0.3f, 0.17f, 0.07f, hull, {0, 0.125f, 0})
        .smooth()
        .sphere(0.12f, glass, {0, 0.17f, 0})
        .smooth(false)
        .sides(6);
    constexpr int lights = 8;
    for (int i = 0; i < lights; ++i) {
        // Turns one point of the rim about the y axis in steps of 360 / 8 = 45 degrees, so light 2
        // sits at 90. The point has the rim's mid-height, 0.075, and its radius, 0.3, so about
        // half of each light stands out.
        const Vec3 at = engine::fromEuler({0, 360.0f / lights * static_cast<float>(i), 0}) * Vec3{0, 0.075f, 0.3f};
        saucer.sphere(0.03f, light, {at});
    }
    return saucer;
}

} // namespace scenes::pipe_looks
