/*
 * Builds the crop game's scenery, crops, obstacles and player's board in code from simple solids
 * and a shared palette. Each public function makes its mesh on the first call, keeps it in a
 * function-local static and returns the same reference from then on, so callers share one mesh.
 * Private helpers return a Model by value, which lets larger shapes add them at a place of their
 * own. Seeds are fixed numbers, so the roughened shapes don't depend on a random source, and
 * changing a seed changes the shape.
 */
#include "scenes/crop/crop_models.h"

#include "engine/graphics/model.h"
#include <cmath>

namespace scenes::crop::models {
namespace {

using engine::Color;
using engine::Model;
using engine::Vec3;

namespace palette {
constexpr Color grass = Color::hex(0x7CC060), grassDark = Color::hex(0x5FA84A);
constexpr Color soil = Color::hex(0xB98552), soilDark = Color::hex(0x9C6B3E), path = Color::hex(0xD2A874);
constexpr Color straw = Color::hex(0xE9B949), strawDark = Color::hex(0xC98F2E), ear = Color::hex(0xF6D36B);
constexpr Color stalk = Color::hex(0x3E9B4F), leaf = Color::hex(0x57B560), cob = Color::hex(0xF5C842);
constexpr Color husk = Color::hex(0xA8D46F);
constexpr Color stone = Color::hex(0x97A3AE), moss = Color::hex(0x6FA35A);
constexpr Color wood = Color::hex(0xA0643A), woodDark = Color::hex(0x744526), hay = Color::hex(0xEBC862);
constexpr Color barnRed = Color::hex(0xC8453B), roof = Color::hex(0x7A2E2A), trim = Color::hex(0xF4EFE6);
constexpr Color wool = Color::hex(0xF4F1EA), face = Color::hex(0x3B3633);
constexpr Color hill = Color::hex(0x6DB35A), hillFar = Color::hex(0x8CC47A), leaves = Color::hex(0x3F9A4E);
constexpr Color boardTeal = Color::hex(0x2DD4BF), boardRim = Color::hex(0x1C8F83), shoe = Color::hex(0x2F3B4C);
constexpr Color blade = Color::hex(0xE3E8EE), handle = Color::hex(0x8A5A33), sock = Color::hex(0x60A5FA);
} // namespace palette

/// Lean, height and colour of one straw in a wheat bunch.
struct Straw {
    float x, z, height, lean;
};

Model wheatBunch() {
    // A sheaf: a ring of ears leaning outwards round a taller middle, on a tuft of straw.
    struct Ear {
        // `angle` is the direction round the sheaf and `lean` the tilt away from upright, both in
        // degrees.
        float angle, lean, height;
    };
    static constexpr Ear ears[]{{0, 0, 1.55f},    {40, 14, 1.4f}, {110, 12, 1.45f}, {170, 15, 1.35f}, {230, 13, 1.42f},
                                {290, 15, 1.38f}, {330, 9, 1.5f}, {75, 6, 1.5f},    {200, 7, 1.48f}};
    Model model;
    for (const Ear& ear : ears) {
        const engine::Vec3 turn{ear.lean, ear.angle, 0};
        // Each straw is built upright with its foot at the origin and then turned as a whole, so
        // ear and stalk lean together. For a height of 1.55 the ear's centre is at 1.65 and the
        // tip's place at 2.05.
        Model straw;
        straw.sides(3).cylinder(0.035f, ear.height, palette::strawDark, {0, ear.height / 2, 0});
        straw.sides(5).capsule(0.1f, 0.5f, palette::ear, {0, ear.height + 0.1f, 0});
        straw.sides(3).cone(0.03f, 0.35f, palette::straw, {0, ear.height + 0.5f, 0});
        model.add(straw, {{}, turn});
    }
    // The tuft reaches from 0 to 0.5 and covers the point where all the stalks meet. Roughening
    // comes last, when the whole bunch is in the model.
    return model.sides(7).frustum(0.34f, 0.22f, 0.5f, palette::straw, {0, 0.25f, 0}).roughen(0.02f, 5);
}

Model cornPlant() {
    Model model;
    model.sides(5).frustum(0.09f, 0.05f, 2.3f, palette::stalk, {0, 1.15f, 0});
    const std::vector<engine::Vec2> blade{{0, 0}, {0.35f, 0.22f}, {0.75f, 0.28f}, {1.05f, 0.12f}, {0.6f, 0.1f}};
    for (int i = 0; i < 6; ++i) {
        // Steps of 137 degrees keep leaves from standing straight above one another: 0, 137, 274,
        // then 411, which is 51. The heights climb from 0.35 to 1.95 and stay below the stalk's
        // top at 2.3.
        const float yaw = 137.0f * static_cast<float>(i);
        const float height = 0.35f + 0.32f * static_cast<float>(i);
        model.extrude(blade, 0.03f, i % 2 ? palette::leaf : palette::stalk, {{0, height, 0}, {-10, yaw, 24}});
    }
    // The sign mirrors the cob and its tilt and also sets its height: the right one sits at 1.05,
    // the left one at 1.55.
    for (const float side : {1.0f, -1.0f}) {
        const engine::Vec3 at{0.13f * side, 1.3f - 0.25f * side, 0};
        model.sides(6).capsule(0.1f, 0.5f, palette::cob, {at, {0, 0, -20 * side}});
        // The husk shares the cob's tilt but lies 0.12 lower and 0.03 nearer the stalk, so it
        // wraps the cob's lower end.
        model.sides(5).frustum(0.13f, 0.05f, 0.42f, palette::husk,
                               {at - engine::Vec3{0.03f * side, 0.12f, 0}, {0, 0, -20 * side}});
    }
    return model.sides(5).cone(0.12f, 0.45f, palette::strawDark, {0, 2.5f, 0});
}

Model stoneNamed(float radius, std::uint32_t seed, Vec3 stretch = Vec3(1)) {
    // The roughness grows with the radius, so small and large stones look equally rugged: 0.7
    // gives about 0.15. The stone is centred on the origin, and callers decide how deep it sinks.
    return Model().sides(7).sphere(radius, palette::stone, {{}, {}, stretch}).roughen(radius * 0.22f, seed);
}

// Lifted by 0.8 of the size and squashed by the same factor, so its underside meets y = 0 before
// roughening: size 1 reaches from 0 to 1.6.
Model bush(float size, std::uint32_t seed) {
    return Model()
        .sides(6)
        .sphere(size, palette::leaves, {{0, size * 0.8f, 0}, {}, {1, 0.8f, 1}})
        .roughen(size * 0.2f, seed);
}

// All parts scale with the height except the trunk's radius. For a height of 5 the trunk ends near
// 2.2, and the crown, of radius 1.5 round 3.1, starts at 1.6 and hides that end. The crown is a
// model of its own, so that roughening it leaves the trunk straight.
Model tree(float height, std::uint32_t seed) {
    return Model()
        .sides(6)
        .cylinder(0.18f, height * 0.45f, palette::woodDark, {0, height * 0.22f, 0})
        .add(Model().sides(7).sphere(height * 0.3f, palette::leaves, {0, height * 0.62f, 0}).roughen(0.25f, seed))
        .add(Model().sides(6).sphere(height * 0.2f, palette::grassDark, {height * 0.15f, height * 0.8f, 0.1f}));
}

Model fence(float length) {
    constexpr float postStep = 2.5f;
    Model model;
    // Counted in whole posts, so that no rounding adds or drops the last one.
    const int posts = static_cast<int>(std::floor(length / postStep)) + 1;
    // Posts start at one end, and the fence is centred on the origin. A length of 70 gives 28 + 1
    // posts from -35 to 35. A length of 6 gives posts at -3, -0.5 and 2, with the rails running on
    // to 3.
    for (int post = 0; post < posts; ++post)
        model.box({0.14f, 0.9f, 0.14f}, palette::wood, {0, 0.45f, -length / 2 + static_cast<float>(post) * postStep});
    model.box({0.06f, 0.1f, length}, palette::wood, {0, 0.7f, 0});
    return model.box({0.06f, 0.1f, length}, palette::wood, {0, 0.38f, 0});
}

} // namespace

const engine::SharedMesh& wheat() {
    // The initialisation runs once, on the first call, and the mesh then lives until the program
    // ends, so the reference may be kept.
    static const engine::SharedMesh mesh = wheatBunch();
    return mesh;
}

const engine::SharedMesh& corn() {
    static const engine::SharedMesh mesh = cornPlant();
    return mesh;
}

const engine::SharedMesh& stubble() {
    static const engine::SharedMesh mesh = [] {
        Model model;
        model.sides(6).frustum(0.3f, 0.26f, 0.06f, palette::soilDark, {0, 0.03f, 0});
        for (const float angle : {0.0f, 120.0f, 240.0f})
            model.sides(3).cylinder(0.05f, 0.22f, palette::strawDark, {{0.12f, 0.11f, 0}, {8, angle, 0}});
        return engine::SharedMesh(model);
    }();
    return mesh;
}

const engine::SharedMesh& groundStrip() {
    static const engine::SharedMesh mesh = [] {
        Model model;
        // Three ridges, 0.4 wide, with 0.6 between them. They reach from -0.03 to 0.07, so they
        // stand out of the soil without lying exactly in its plane.
        for (const float x : {-1.0f, 0.0f, 1.0f})
            model.sides(4).box({0.4f, 0.1f, 8}, palette::soilDark, {x, 0.02f, 0});
        return engine::SharedMesh(model);
    }();
    return mesh;
}

const engine::SharedMesh& meadow() {
    static const engine::SharedMesh mesh = [] {
        constexpr float length = 70, ground = 1.69f;
        Model model;
        // Side by side and never on top of each other, so that no ground is drawn twice: grass, a lane's soil, the
        // path, the other lane and grass again. The lanes' furrows roll over the soil.
        constexpr float laneEdge = 4.6f, pathEdge = 1.4f, meadowWidth = 110;
        // Mirrors the grass and the lane to both sides. Each plane is centred between its two
        // edges: the grass is 105.4 wide round 57.3 and so spans 4.6 to 110, and the soil is 3.2
        // wide round 3, from 1.4 to 4.6.
        for (const float side : {-1.0f, 1.0f}) {
            model.plane({meadowWidth - laneEdge, length}, palette::grass,
                        {side * (laneEdge + meadowWidth) / 2, ground, 0});
            model.plane({laneEdge - pathEdge, length}, palette::soil, {side * (laneEdge + pathEdge) / 2, ground, 0});
        }
        model.plane({2 * pathEdge, length}, palette::path, {0, ground, 0});
        // The fences stand 0.6 outside the lanes' edge at 4.6. The bushes and trees below keep
        // outside the fences, so nothing planted here reaches the lanes.
        model.add(fence(length), {-5.2f, ground, 0});
        model.add(fence(length), {5.2f, ground, 0});
        struct Spot {
            float x, z, size;
        };
        static constexpr Spot bushes[]{
            {-7.5f, -25, 0.8f}, {8, -12, 1}, {-9, 6, 0.7f}, {7.2f, 22, 0.9f}, {-16, 30, 1.2f}};
        // The count runs on from bushes to trees: the bushes use 2 to 6 and the trees 7 to 11.
        // Adding a bush therefore changes the shape of the trees too.
        std::uint32_t seed = 1;
        for (const Spot& at : bushes)
            model.add(bush(at.size, ++seed), {at.x, ground, at.z});
        static constexpr Spot trees[]{{-20, -20, 5}, {24, 0, 6}, {-30, 18, 7}, {18, 30, 5}, {34, -28, 6.5f}};
        for (const Spot& at : trees)
            model.add(tree(at.size, ++seed), {at.x, ground, at.z});
        return engine::SharedMesh(model);
    }();
    return mesh;
}

const engine::SharedMesh& hills() {
    static const engine::SharedMesh mesh = [] {
        struct Hill {
            float x = 0, z = 0, radius = 0, height = 0;
            Color color;
        };
        // The centres lie at y = 0, so `height` is how far a hill rises, and as much again lies
        // below. The two nearer, darker kinds of place have the smaller z, which layers the range
        // by distance.
        static constexpr Hill range[]{{-120, 260, 90, 40, palette::hillFar}, {20, 290, 120, 55, palette::hillFar},
                                      {150, 250, 80, 35, palette::hillFar},  {-60, 210, 60, 22, palette::hill},
                                      {80, 200, 70, 25, palette::hill},      {-170, 180, 60, 28, palette::hill}};
        Model model;
        std::uint32_t seed = 20;
        // Each hill is a unit sphere stretched to its size, with a depth of 0.6 of its radius.
        // Roughening follows the stretching, so 2.5 is a distance in the finished hill and not a
        // share of the sphere.
        for (const Hill& h : range)
            model.add(Model()
                          .sides(9)
                          .sphere(1, h.color, {{h.x, 0, h.z}, {}, {h.radius, h.height, h.radius * 0.6f}})
                          .roughen(2.5f, ++seed));
        return engine::SharedMesh(model);
    }();
    return mesh;
}

const engine::SharedMesh& barn() {
    static const engine::SharedMesh mesh = [] {
        constexpr float width = 8, height = 5, depth = 10;
        Model model;
        model.box({width, height, depth}, palette::barnRed, {0, height / 2, 0});
        // The roof is 8.8 wide and 10.8 deep, so it overhangs the walls by 0.4 on each side.
        const std::vector<engine::Vec2> gable{{-width / 2 - 0.4f, 0}, {width / 2 + 0.4f, 0}, {0, 3.2f}};
        model.extrude(gable, depth + 0.8f, palette::roof, {0, height, 0});
        model.extrude({{-width / 2, 0}, {width / 2, 0}, {0, 2.8f}}, depth + 0.2f, palette::barnRed, {0, height, 0});
        // The door is layered outwards from the wall at z = -5. The frame's face is at -5.1, the
        // door's at -5.14 and the crossed bars are centred on -5.16. If two faces shared a plane,
        // they would flicker.
        model.box({3, 3.6f, 0.1f}, palette::trim, {0, 1.8f, -depth / 2 - 0.05f});
        model.box({2.6f, 3.3f, 0.12f}, palette::roof, {0, 1.65f, -depth / 2 - 0.08f});
        model.rod({-1.3f, 0.1f, -depth / 2 - 0.16f}, {1.3f, 3.2f, -depth / 2 - 0.16f}, 0.08f, palette::trim);
        model.rod({1.3f, 0.1f, -depth / 2 - 0.16f}, {-1.3f, 3.2f, -depth / 2 - 0.16f}, 0.08f, palette::trim);
        // Set further out than the door, because the roof's overhang already reaches z = -5.4 at
        // this height.
        model.box({1.2f, 1.2f, 0.1f}, palette::trim, {0, height + 1.2f, -depth / 2 - 0.45f});
        return engine::SharedMesh(model);
    }();
    return mesh;
}

namespace {

Model sheepBody(bool lying) {
    Model model;
    // Height of the body's centre; the head and the wool puffs are placed relative to it. The
    // body's half-height is about 0.47, so at 0.45 the lying sheep rests on the ground.
    const float body = lying ? 0.45f : 0.75f;
    // Roughened before the other parts are added, so head, ears and legs keep their smooth shape.
    model.sides(7).sphere(0.55f, palette::wool, {{0, body, 0}, {}, {1, 0.85f, 1.4f}}).roughen(0.06f, 7);
    for (const Vec3& puff : {Vec3{0.3f, 0.25f, 0.4f}, Vec3{-0.3f, 0.25f, -0.3f}, Vec3{0, 0.35f, 0}})
        model.sides(6).sphere(0.3f, palette::wool, {puff + Vec3{0, body, 0}});
    model.sides(6).sphere(0.24f, palette::face, {{0, body + 0.2f, 0.78f}, {}, {0.9f, 1, 1.2f}});
    model.box({0.28f, 0.1f, 0.12f}, palette::face, {{0.24f, body + 0.28f, 0.7f}, {0, 0, -20}});
    model.box({0.28f, 0.1f, 0.12f}, palette::face, {{-0.24f, body + 0.28f, 0.7f}, {0, 0, 20}});
    // Legs reach from 0 to 0.5, and the standing body's underside is at about 0.28, so their tops
    // are buried in the wool. The lying sheep shows none.
    if (!lying)
        for (const float x : {-0.25f, 0.25f})
            for (const float z : {-0.45f, 0.45f})
                model.sides(5).cylinder(0.07f, 0.5f, palette::face, {x, 0.25f, z});
    return model;
}

// Cylinders stand upright by default, so a quarter turn about z lays the axle along x. The hub is
// 0.06 wider than the rim and stands out 0.03 on either side.
Model wheel(float radius) {
    return Model()
        .sides(10)
        .cylinder(radius, 0.16f, palette::woodDark, {{}, {0, 0, 90}})
        .sides(6)
        .cylinder(radius * 0.3f, 0.22f, palette::wood, {{}, {0, 0, 90}});
}

} // namespace

const engine::SharedMesh& sheep() {
    static const engine::SharedMesh mesh = sheepBody(false);
    return mesh;
}

const engine::SharedMesh& lyingSheep() {
    static const engine::SharedMesh mesh = sheepBody(true);
    return mesh;
}

const engine::SharedMesh& rock() {
    static const engine::SharedMesh mesh =
        stoneNamed(0.7f, 11, {1, 0.8f, 1.2f}).add(stoneNamed(0.35f, 12), {0.55f, 0, 0.6f});
    return mesh;
}

const engine::SharedMesh& mossyRock() {
    // The moss is a flattened sphere whose top, at about 0.68, lies just above the rock's 0.64, so
    // only a cap of it shows.
    static const engine::SharedMesh mesh =
        stoneNamed(0.75f, 13, {1.1f, 0.85f, 1.2f})
            .add(Model().sides(6).sphere(0.5f, palette::moss, {{0.05f, 0.45f, 0}, {}, {1.3f, 0.45f, 1.5f}}))
            .add(bush(0.3f, 14), {0.7f, -0.1f, 0.5f});
    return mesh;
}

const engine::SharedMesh& longRock() {
    // Stretched to about 2 units each way along z, so it blocks a far longer piece of a lane than
    // it does of its width.
    static const engine::SharedMesh mesh =
        stoneNamed(0.7f, 15, {1.1f, 0.9f, 2.9f}).add(stoneNamed(0.3f, 16), {-0.6f, 0, -1.2f});
    return mesh;
}

const engine::SharedMesh& wagon() {
    static const engine::SharedMesh mesh = [] {
        Model model;
        // The origin is not at ground level: wheels of radius 0.5 round -0.05 reach down to -0.55,
        // so whoever places the wagon has to raise it by that much.
        model.box({1.7f, 0.16f, 3.2f}, palette::wood, {0, 0.3f, 0});
        for (const float x : {-0.8f, 0.8f})
            model.box({0.1f, 0.55f, 3.2f}, palette::woodDark, {x, 0.6f, 0});
        // Only the end at positive z gets a board. The shafts leave from the other end, drawing
        // together from 0.6 apart to 0.3.
        model.box({1.7f, 0.55f, 0.1f}, palette::woodDark, {0, 0.6f, 1.55f});
        model.add(
            Model().sides(8).sphere(0.7f, palette::hay, {{0, 0.85f, 0.1f}, {}, {1, 0.6f, 1.9f}}).roughen(0.1f, 17));
        for (const float x : {-0.95f, 0.95f})
            for (const float z : {-1.0f, 1.0f})
                model.add(wheel(0.5f), {x, -0.05f, z});
        model.rod({-0.3f, 0.3f, -1.6f}, {-0.15f, 0.2f, -2.6f}, 0.05f, palette::woodDark);
        model.rod({0.3f, 0.3f, -1.6f}, {0.15f, 0.2f, -2.6f}, 0.05f, palette::woodDark);
        return engine::SharedMesh(model);
    }();
    return mesh;
}

const engine::SharedMesh& combo() {
    static const engine::SharedMesh mesh = [] {
        Model model;
        // The turn of 90 degrees lays the log along z, and 12 degrees set it askew. Its centre is
        // one radius up, so it rests on y = 0.
        model.sides(8).cylinder(0.38f, 4.2f, palette::wood, {{0.2f, 0.38f, 0.6f}, {90, 0, 12}});
        // The pale disc is the log's cut end. Half the length, 2.1, at 12 degrees leads to x 0.64
        // and z 2.65, and the disc sits just beyond. Moving or turning the log means working this
        // out again.
        model.sides(8).cylinder(0.3f, 0.05f, palette::hay, {{0.64f, 0.38f, 2.68f}, {90, 0, 12}});
        model.rod({0.1f, 0.5f, -0.2f}, {0.8f, 1.1f, 0.1f}, 0.08f, palette::woodDark);
        model.sides(8).frustum(0.55f, 0.45f, 0.7f, palette::woodDark, {-0.5f, 0.35f, -2.2f});
        model.add(stoneNamed(0.5f, 18), {0.7f, 0.2f, -2.3f});
        model.add(stoneNamed(0.35f, 19), {-0.4f, 0.1f, 2.5f});
        return engine::SharedMesh(model);
    }();
    return mesh;
}

const engine::SharedMesh& manyRocks() {
    static const engine::SharedMesh mesh = [] {
        Model model;
        struct Stone {
            float x, z, radius;
        };
        static constexpr Stone stones[]{{0, -4.2f, 0.6f},    {0.4f, -2.8f, 0.45f}, {-0.3f, -1.6f, 0.7f},
                                        {0.3f, -0.2f, 0.5f}, {-0.2f, 1.2f, 0.65f}, {0.35f, 2.6f, 0.5f},
                                        {-0.25f, 3.9f, 0.6f}};
        std::uint32_t seed = 30;
        // The stones are squashed to 0.8 of their radius but raised only by 0.4, so each is partly
        // sunk: a radius of 0.5 reaches from -0.2 to 0.6. Seeds 31 to 37 give each its own shape.
        for (const Stone& s : stones)
            model.add(stoneNamed(s.radius, ++seed, {1, 0.8f, 1}), {s.x, s.radius * 0.4f, s.z});
        return engine::SharedMesh(model);
    }();
    return mesh;
}

namespace {

// Returned by value, so that the version with feet can add to its own copy. The rim ends at 0.14,
// and the deck lies on it up to 0.18; the foot below goes down to -0.3, so the origin is the rim's
// underside and not the lowest point.
Model boardBase() {
    return Model()
        .sides(20)
        .frustum(1.1f, 1.2f, 0.14f, palette::boardRim, {0, 0.07f, 0})
        .cylinder(1.05f, 0.04f, palette::boardTeal, {0, 0.16f, 0})
        .sides(10)
        .frustum(0.35f, 0.55f, 0.3f, palette::boardRim, {0, -0.15f, 0})
        .box({0.5f, 0.06f, 0.24f}, palette::shoe, {0, 0.19f, 0.8f});
}

} // namespace

const engine::SharedMesh& board() {
    static const engine::SharedMesh mesh = boardBase();
    return mesh;
}

const engine::SharedMesh& boardWithFeet() {
    static const engine::SharedMesh mesh = [] {
        Model model = boardBase();
        for (const float x : {-0.45f, 0.45f}) {
            // The shoes start at 0.18, exactly on the deck. The socks start at 0.35, inside shoes
            // that end at 0.4, so no gap shows at the ankle.
            model.bevelledBox({0.36f, 0.22f, 0.8f}, 0.08f, palette::shoe, {x, 0.29f, 0.05f});
            model.bevelledBox({0.3f, 0.08f, 0.6f}, 0.03f, palette::trim, {x, 0.2f, 0.05f});
            model.sides(8).frustum(0.15f, 0.17f, 0.3f, palette::sock, {x, 0.5f, -0.15f});
        }
        return engine::SharedMesh(model);
    }();
    return mesh;
}

const engine::SharedMesh& sickle() {
    // The handle rises out of the board's side, and the blade curves up and back over it, edge inwards, in the
    // upright plane that faces the player.
    static const engine::SharedMesh mesh = [] {
        // Handle and blade scale with `size`, but `lift` and the rods' thickness do not.
        constexpr float size = 0.95f, bladeRadius = 0.6f * size;
        const Vec3 lift{0, 0.55f, 0}; // Clears the ground when the board leans far.
        const Vec3 tip = lift + Vec3{0.7f * size, 0.35f * size, 0};
        // The offset has a length of about 1 before scaling, so the handle's tip lies on the
        // blade's circle and the arc can start there. Here the tip is near (0.67, 0.88) and the
        // centre near (0.38, 1.38).
        const Vec3 centre = tip + Vec3{-0.5f, 0.87f, 0} * bladeRadius;
        Model model;
        model.sides(6).rod({0, -0.1f, 0}, lift, 0.08f, palette::woodDark).rod(lift, tip, 0.07f, palette::handle);
        model.sides(6).sphere(0.08f, palette::woodDark, {tip});
        // The turn of -90 degrees about x raises the arc into the upright plane, and the scale of
        // 0.3 flattens its round section into a blade.
        model.sides(14).arc(bladeRadius, 0.12f, 150, palette::blade, {centre, {-90, 0, 0}, {1, 0.3f, 1}});
        return engine::SharedMesh(model);
    }();
    return mesh;
}

} // namespace scenes::crop::models
