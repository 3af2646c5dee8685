/*
 * Makes the looks of the three motion games: colours of sky and floor, models of the players'
 * pieces, scenery, props and the colours of effects. The models are put together in code from
 * simple solids by chained Model calls, where smooth and sides act on the parts that follow them.
 * Each game has a namespace with its models and a make function that fills a MotionLook from them.
 * The accessors at the end build a look on first use and then return the same object. The way
 * ahead is +z, so the players' pieces face +z, while noses and beaks on props point to -z, towards
 * the player.
 */
#include "scenes/motion/motion_looks.h"

#include "engine/graphics/model.h"

#include <cmath>

namespace scenes::motion {
namespace {

using engine::Color;
using engine::Model;
using engine::Vec2;
using engine::Vec3;

// The scene sets the two pieces this far apart, so both values must change together.
constexpr float floorLength = 600; ///< Each of the two floor pieces that leapfrog.
constexpr float floorWidth = 260;

Color hex(std::uint32_t rgb) {
    return Color::hex(rgb);
}

/// Light stripes across the floor, so that the eye sees it run; banks of another colour, if any, line it.
Model stripedFloor(Color ground, Color stripe, float stripeEvery, Color bank = {}, float bankFrom = 0) {
    Model floor;
    floor.plane({floorWidth, floorLength}, ground);
    if (bankFrom > 0) {
        // For the river, bankFrom 52 leaves 130 - 52 = 78 for each bank, centred 91 to either
        // side.
        const float bankWidth = floorWidth / 2 - bankFrom;
        for (const float side : {-1.0f, 1.0f}) {
            // The bank lies at 0.6, level with the top of the darker kerb, a box 1.2 high centred
            // on 0.
            floor.plane({bankWidth, floorLength}, bank, {side * (bankFrom + bankWidth / 2), 0.6f, 0});
            floor.box({2.4f, 1.2f, floorLength}, bank * Color{0.8f, 0.8f, 0.8f, 1}, {side * bankFrom, 0, 0});
        }
    }
    // Counted in whole stripes, each in the middle of its stretch, so that no rounding adds or drops the last one.
    const auto stripes = static_cast<int>(std::ceil(floorLength / stripeEvery - 0.5f));
    for (int stripeIndex = 0; stripeIndex < stripes; ++stripeIndex) {
        // The half step puts the first stripe at -280 and the last at 280 for a spacing of 40.
        // Across the seam the next piece begins at 320, again 40 further, so the rhythm does not
        // break.
        const float z = -floorLength / 2 + (static_cast<float>(stripeIndex) + 0.5f) * stripeEvery;
        // The remainder shifts a row sideways by up to 8 and keeps the sign of z: -280 gives -1
        // and so -4, -200 gives -8. With spacings of 30 and 60 each z is divisible by 3, so those
        // rows stay straight.
        for (float x : {-28.0f, 0.0f, 28.0f})
            floor.box({10, 0.1f, 1.2f}, stripe, {x + (static_cast<int>(z) % 3) * 4.0f, 0.05f, z});
    }
    return floor;
}

// The outline of a five-pointed star, with outer and inner points in turn every 36 degrees,
// starting at the top. star(3.2, 1.4) begins at (0, 3.2) and goes on to about (-0.82, 1.13).
std::vector<Vec2> star(float outer, float inner) {
    std::vector<Vec2> points;
    constexpr int tips = 5;
    for (int i = 0; i < 2 * tips; ++i) {
        // The cast matters: in whole numbers i / tips would be 0 for the first five points and 1
        // for the rest.
        const float angle = 3.14159265f * (0.5f + static_cast<float>(i) / tips);
        const float radius = i % 2 ? inner : outer;
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return points;
}

namespace river {

// Colours that the boat, the bank and the props share.
constexpr Color wood = Color::hex(0x8B5A2B), leaves = Color::hex(0x2F8F46), stone = Color::hex(0x8A94A3);

/// The paddler in a canoe, in the coat that tells the two players apart.
Model canoe(Color coat) {
    const Color hull = hex(0xE76F51), hullInside = hex(0x9C3D28), skin = hex(0xF2C6A0);
    // The two capsules are turned to lie along z and flattened. The inner one is narrower but
    // higher, its top at 1.1 + 1.6 * 0.3 = 1.58 against 1.5 for the hull, so that it shows as the
    // inside.
    return Model()
        .smooth()
        .capsule(2, 11, hull, {{0, 0.6f, 0}, {90, 0, 0}, {1, 1, 0.45f}})
        .capsule(1.6f, 9, hullInside, {{0, 1.1f, 0}, {90, 0, 0}, {1, 1, 0.3f}})
        .smooth(false)
        .cylinder(0.9f, 2.4f, coat, {0, 2.4f, 0})
        .sphere(0.8f, skin, {0, 4.2f, 0})
        .frustum(0.85f, 0.3f, 0.7f, coat, {0, 4.9f, 0})
        .rod({-4, 2.6f, 0.6f}, {4, 3.4f, -0.6f}, 0.15f, wood)
        .box({1.2f, 0.15f, 0.5f}, wood, {{-4.3f, 2.6f, 0.7f}, {0, 0, 10}})
        .box({1.2f, 0.15f, 0.5f}, wood, {{4.3f, 3.4f, -0.7f}, {0, 0, 10}});
}

/// A patch of the bank that the game scatters along the river: a pine, a bush and a stone.
Model bank() {
    // The trunk reaches y 8 while the lower cone starts at 6, and the upper cone starts at 12
    // inside the lower one, which ends at 16, so no gap shows between them.
    return Model()
        .plane({60, 60}, hex(0x5FB85A), {0, -0.2f, 0})
        .cylinder(1.2f, 8, wood, {0, 4, 0})
        .sides(7)
        .cone(6, 10, leaves, {0, 11, 0})
        .cone(4.5f, 8, hex(0x3FA95A), {0, 16, 0})
        .sides(6)
        .sphere(3, hex(0x4C9A3F), {14, 2, 10})
        .sphere(2.4f, stone, {-14, 1, -12});
}

// Keyed by the names under which the scene asks for pieces; the game's JSON, not this table,
// decides which are collected and which are hazards. radius is set apart from the mesh: the coin
// has 2 around a disc of 1.3, the rock 3.4 within foam of 4.4.
std::map<std::string, Prop> props() {
    const Color stoneDark = hex(0x6B7280);
    std::map<std::string, Prop> props;
    props["lily"] = {.mesh = Model()
                                 .sides(12)
                                 .cylinder(3.4f, 0.4f, hex(0x3FA34D), {0, 0.3f, 0})
                                 .sides(6)
                                 .cone(2, 3, hex(0xF472B6), {{0, 1.8f, 0}, {0, 0, 0}})
                                 .cone(1.5f, 3.4f, hex(0xFBCFE8), {{0, 2.2f, 0}, {0, 30, 0}})
                                 .sphere(0.8f, hex(0xFDE047), {0, 3.4f, 0}),
                     .radius = 3.6f,
                     .spin = 40,
                     .bob = 0.4f,
                     .score = 10};
    // The paler disc is smaller but 0.34 thick against 0.3, so it stands out on both faces instead
    // of flickering with them.
    props["coin"] = {.mesh = Model()
                                 .sides(14)
                                 .cylinder(1.3f, 0.3f, hex(0xF59E0B), {{0, 2.5f, 0}, {90, 0, 0}})
                                 .cylinder(1, 0.34f, hex(0xFBBF24), {{0, 2.5f, 0}, {90, 0, 0}}),
                     .radius = 2,
                     .spin = 180,
                     .score = 2};
    props["rock"] = {.mesh = Model()
                                 .sides(7)
                                 .sphere(3.2f, stone, {{0, 0.8f, 0}, {0, 0, 0}, {1.2f, 0.8f, 1}})
                                 .sphere(2, stoneDark, {{2.4f, 0.4f, 1}, {0, 40, 0}, {1, 0.7f, 1}})
                                 .cylinder(4.4f, 0.2f, hex(0xE0F2FE), {0, 0, 0}),
                     .radius = 3.4f,
                     .score = 5};
    // The pale core is 7.1 long in a trunk of 7, so its cut ends show by 0.05 on each side.
    props["log"] = {.mesh = Model()
                                .sides(9)
                                .cylinder(1.4f, 7, wood, {{0, 0.7f, 0}, {0, 0, 90}})
                                .cylinder(1.1f, 7.1f, hex(0xD9A066), {{0, 0.7f, 0}, {0, 0, 90}})
                                .cylinder(1.4f, 6.6f, wood, {{0, 0.7f, 0}, {0, 0, 90}})
                                .box({0.6f, 2.6f, 0.6f}, leaves, {{2, 2, 0}, {0, 0, -20}}),
                    .radius = 3.2f,
                    .score = 5};
    return props;
}

} // namespace river

MotionLook makeRiver() {
    MotionLook look{.key = "river",
                    .skyTop = hex(0x4BA3E3),
                    .horizon = hex(0xCFEFFA),
                    .ground = hex(0x2E86C1),
                    .groundStripe = hex(0x7FC8F0)};
    look.body = river::canoe(hex(0xFBBF24));
    look.pieceTwo = river::canoe(hex(0x60A5FA));
    // The first player's piece is a copy of body; pieceTwo is the same model in another coat.
    look.piece = look.body;
    look.floor = stripedFloor(look.ground, look.groundStripe, 40, hex(0x5FB85A), 52);
    look.scenery = river::bank();
    look.props = river::props();
    look.sparkle = {hex(0xFDE047), hex(0xF9A8D4), engine::colors::white};
    look.crash = {hex(0xE0F2FE), hex(0x7FC8F0), engine::colors::white};
    return look;
}

namespace sky {

constexpr Color dark = Color::hex(0x334155); ///< The propeller and the birds.

/// The small plane, in the paint that tells the two players apart.
Model aeroplane(Color body) {
    const Color wing = hex(0xF3F7FB), glass = hex(0x60A5FA);
    // The propeller, two crossed boxes at z 6.1, marks the front, and the tail surfaces sit at
    // -4.6.
    return Model()
        .smooth()
        .capsule(1.5f, 11, body, {{0, 0, 0}, {90, 0, 0}})
        .sphere(1.1f, glass, {{0, 1.1f, 1.4f}, {}, {1, 0.8f, 1.6f}})
        .smooth(false)
        .bevelledBox({16, 0.4f, 3}, 0.15f, wing, {0, 0, 1})
        .bevelledBox({6, 0.3f, 1.8f}, 0.1f, wing, {0, 0.4f, -4.6f})
        .bevelledBox({0.3f, 2.6f, 1.8f}, 0.1f, body, {0, 1.6f, -4.6f})
        .cylinder(0.5f, 0.8f, dark, {{0, 0, 5.6f}, {90, 0, 0}})
        .box({5, 0.5f, 0.2f}, dark, {0, 0, 6.1f})
        .box({0.5f, 5, 0.2f}, dark, {0, 0, 6.1f});
}

/// Fields of two crops in a slanting row, so that the ground below the plane is more than stripes.
Model fields(Color ground, Color stripe) {
    Model fields = stripedFloor(ground, stripe, 60);
    // Each field lies 28 further in x and 70 further in z than the last, so the row runs from
    // (-100, -250) to (96, 240) and stays on the floor.
    for (int i = 0; i < 8; ++i)
        fields.box({30, 0.2f, 40}, i % 2 ? hex(0xC9B458) : hex(0x5FA84A), {-100 + 28.0f * i, 0.1f, -250 + 70.0f * i});
    return fields;
}

/// One big cloud that the game scatters along the way.
Model clouds() {
    // The cloud is built round its own origin, then added whole at 1.6 times its size. This look's
    // scenery starts at y -40, so the height of 36 puts the cloud's middle at -4, just under the
    // plane.
    const auto cloud = Model()
                           .sides(10)
                           .smooth()
                           .sphere(7, engine::colors::white, {0, 0, 0})
                           .sphere(5, hex(0xF1F5F9), {6, -1, 1})
                           .sphere(5.5f, hex(0xF8FAFC), {-6, -1, -1});
    return Model().add(cloud, {{0, 36, 0}, {}, Vec3(1.6f)});
}

std::map<std::string, Prop> props() {
    std::map<std::string, Prop> props;
    // The smaller star is thicker, 1.2 against 1, so it stands out by 0.1 on each face.
    props["star"] = {.mesh = Model()
                                 .extrude(star(3.2f, 1.4f), 1, hex(0xFBBF24), {0, 0, 0})
                                 .extrude(star(2.2f, 1), 1.2f, hex(0xFDE68A), {0, 0, 0}),
                     .radius = 3.4f,
                     .spin = 90,
                     .bob = 0.6f,
                     .score = 10};
    props["spark"] = {.mesh =
                          Model().sides(8).sphere(1, hex(0xFDE047)).sphere(0.6f, engine::colors::white, {0, 0, -0.5f}),
                      .radius = 1.8f,
                      .score = 2};
    const Color storm = hex(0x475569);
    // The bolt is a seven-point outline whose top, at y -2, is tucked into the large ball that
    // reaches down to -3, so it seems to come out of the cloud.
    props["storm"] = {
        .mesh =
            Model()
                .sides(8)
                .sphere(4, storm, {0, 1, 0})
                .sphere(3, hex(0x64748B), {3.5f, 0, 0.5f})
                .sphere(3.2f, hex(0x3F4A5C), {-3.4f, 0, -0.5f})
                .extrude({{0, 0}, {1.6f, 0}, {0.4f, -2.4f}, {1.8f, -2.4f}, {-0.8f, -6.4f}, {0, -3.2f}, {-1.4f, -3.2f}},
                         0.6f, hex(0xFACC15), {0, -2, -2}),
        .radius = 4.4f,
        .bob = 0.8f,
        .rock = {0, 0, 6},
        .score = 5};
    props["bird"] = {.mesh = Model()
                                 .sides(7)
                                 .capsule(1, 4, dark, {{0, 0, 0}, {90, 0, 0}})
                                 .wedge({7, 0.3f, 2}, dark, {{-3.6f, 0.3f, 0}, {0, 0, 12}})
                                 .wedge({7, 0.3f, 2}, dark, {{3.6f, 0.3f, 0}, {0, 0, -12}})
                                 .cone(0.5f, 1.2f, hex(0xF59E0B), {{0, 0, -2.4f}, {-90, 0, 0}}),
                     .radius = 3.4f,
                     .bob = 1.2f,
                     .rock = {0, 0, 14},
                     .score = 5};
    return props;
}

} // namespace sky

MotionLook makeSky() {
    // flies makes the scene lower the ground and scenery; the other two looks leave it out.
    MotionLook look{.key = "sky",
                    .skyTop = hex(0x3B82F6),
                    .horizon = hex(0xE0F2FE),
                    .ground = hex(0x7CC060),
                    .groundStripe = hex(0x9BD67A),
                    .flies = true};
    look.body = sky::aeroplane(hex(0xFB7185));
    look.piece = look.body;
    look.pieceTwo = sky::aeroplane(hex(0xFBBF24));
    look.floor = sky::fields(look.ground, look.groundStripe);
    look.scenery = sky::clouds();
    look.props = sky::props();
    look.sparkle = {hex(0xFDE047), hex(0xFBBF24), engine::colors::white};
    look.crash = {hex(0x94A3B8), hex(0xFACC15), engine::colors::white};
    return look;
}

namespace slope {

// Colours that the sled, the slope and the props share.
constexpr Color snow = Color::hex(0xF1F5F9), shade = Color::hex(0xCBD5E1), wood = Color::hex(0x9A6B3F),
                red = Color::hex(0xFB7185);

/// The rider on a sled, in the jacket that tells the two players apart.
Model sled(Color jacket) {
    const Color skin = hex(0xF2C6A0);
    // Each runner is two rods: a level one from z -4 to 4 and a short one that rises to 1.4 at z
    // 5, so the front curls up.
    return Model()
        .bevelledBox({4.4f, 0.8f, 8}, 0.3f, wood, {0, 1.2f, 0})
        .rod({-2, 0.2f, -4}, {-2, 0.2f, 4}, 0.25f, hex(0x475569))
        .rod({2, 0.2f, -4}, {2, 0.2f, 4}, 0.25f, hex(0x475569))
        .rod({-2, 0.2f, 4}, {-2, 1.4f, 5}, 0.25f, hex(0x475569))
        .rod({2, 0.2f, 4}, {2, 1.4f, 5}, 0.25f, hex(0x475569))
        .smooth()
        .capsule(1.4f, 4, jacket, {0, 3.4f, -0.6f})
        .sphere(1.1f, skin, {0, 6, -0.4f})
        .smooth(false)
        .cone(1.1f, 1.8f, red, {0, 7.4f, -0.4f})
        .sphere(0.4f, engine::colors::white, {0, 8.3f, -0.4f})
        .box({3, 0.6f, 0.6f}, red, {0, 5.1f, -0.2f});
}

/// A patch of the slope that the game scatters along the run: a tall pine, a small one and a drift.
Model woods() {
    const Color pine = hex(0x1F6F4A);
    // The cones of the tall pine overlap, at 3 to 11, 7.5 to 14.5 and 12 to 18, and the snow cap
    // at 16.3 to 18.5 covers the tip.
    return Model()
        .plane({60, 60}, snow, {0, -0.1f, 0})
        .cylinder(0.9f, 4, wood, {0, 2, 0})
        .sides(7)
        .cone(6, 8, pine, {0, 7, 0})
        .cone(4.6f, 7, pine, {0, 11, 0})
        .cone(3, 6, pine, {0, 15, 0})
        .cone(1.6f, 2.2f, snow, {0, 17.4f, 0})
        .cone(3.2f, 7, pine, {{12, 4, 12}, {}, Vec3(0.8f)})
        .sphere(3, shade, {{-12, 0, -10}, {}, {1.4f, 0.6f, 1}});
}

std::map<std::string, Prop> props() {
    std::map<std::string, Prop> props;
    // The ribbons measure 4.2 on a box of 4, so they stand out by 0.1 on each side.
    props["gift"] = {.mesh = Model()
                                 .bevelledBox(Vec3(4), 0.2f, red, {0, 2.4f, 0})
                                 .box({4.2f, 4.2f, 0.8f}, hex(0xFDE047), {0, 2.4f, 0})
                                 .box({0.8f, 4.2f, 4.2f}, hex(0xFDE047), {0, 2.4f, 0})
                                 .torus(0.8f, 0.3f, hex(0xFDE047), {{-0.7f, 4.8f, 0}, {0, 0, 70}})
                                 .torus(0.8f, 0.3f, hex(0xFDE047), {{0.7f, 4.8f, 0}, {0, 0, -70}}),
                     .radius = 3.4f,
                     .spin = 60,
                     .bob = 0.5f,
                     .score = 10};
    // The inner star is turned by 36 degrees, half the step between tips, so its points lie over
    // the notches of the outer one.
    props["flake"] = {.mesh = Model()
                                  .extrude(star(1.8f, 0.6f), 0.4f, hex(0x93C5FD), {0, 2.5f, 0})
                                  .extrude(star(1.2f, 0.5f), 0.5f, engine::colors::white, {{0, 2.5f, 0}, {0, 0, 36}}),
                      .radius = 2,
                      .spin = 120,
                      .score = 2};
    props["snowman"] = {.mesh = Model()
                                    .smooth()
                                    .sphere(3, snow, {0, 2.6f, 0})
                                    .sphere(2.2f, snow, {0, 6.4f, 0})
                                    .sphere(1.6f, snow, {0, 9.2f, 0})
                                    .smooth(false)
                                    .cone(0.4f, 2, hex(0xF97316), {{0, 9.2f, -2}, {-90, 0, 0}})
                                    .cylinder(1.3f, 1.6f, hex(0x1E293B), {0, 11, 0})
                                    .box({4, 0.7f, 0.7f}, red, {0, 7.8f, 0}),
                        .radius = 3.2f,
                        .score = 5};
    props["rock"] = {.mesh = Model()
                                 .sides(7)
                                 .sphere(3.4f, hex(0x6B7280), {{0, 1, 0}, {}, {1.2f, 0.9f, 1}})
                                 .sphere(2.6f, snow, {{0, 2.6f, 0}, {}, {1.2f, 0.4f, 1}}),
                     .radius = 3.4f,
                     .score = 5};
    return props;
}

} // namespace slope

MotionLook makeSnow() {
    MotionLook look{.key = "snow",
                    .skyTop = hex(0x7DB6E8),
                    .horizon = hex(0xEAF4FB),
                    .ground = hex(0xEEF4FA),
                    .groundStripe = hex(0xD3E2F0)};
    look.body = slope::sled(hex(0x2DD4BF));
    look.piece = look.body;
    look.pieceTwo = slope::sled(hex(0xFBBF24));
    // No bank is given, so the ground runs from edge to edge.
    look.floor = stripedFloor(look.ground, look.groundStripe, 30);
    look.scenery = slope::woods();
    look.props = slope::props();
    look.sparkle = {hex(0xFDE047), hex(0x93C5FD), engine::colors::white};
    look.crash = {hex(0x94A3B8), hex(0x60A5FA), slope::shade};
    return look;
}

} // namespace

// A local static is built on the first call, once even if threads meet here, and lasts until the
// program ends, so callers may keep the reference. A look that is not asked for is not built.
const MotionLook& riverLook() {
    static const MotionLook look = makeRiver();
    return look;
}

const MotionLook& skyLook() {
    static const MotionLook look = makeSky();
    return look;
}

const MotionLook& snowLook() {
    static const MotionLook look = makeSnow();
    return look;
}

} // namespace scenes::motion
