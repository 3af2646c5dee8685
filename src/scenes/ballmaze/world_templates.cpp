/*
 * Builds the rows that the ball maze spawns its objects from: each helper returns a template,
 * which pairs a name with a function that furnishes an empty object. Tiles are furnished in much
 * the same way, with a floor, a mesh on top, a sensor, a sound and the `Marblo` component that
 * gives the tile its behaviour. Meshes are kept in statics inside those functions, so the first
 * spawn builds them and later ones share them. Heights count from the middle of a one-unit cell,
 * which puts the slab's top at y 0.5. `ballMazeTiles` collects the templates in its rows at the
 * end.
 */
#include "ballmaze/shell/common_data.h"
#include "ballmaze/shell/main_game.h"
#include "ballmaze/shell/template_list.h"
#include "ballmaze/world/breakable_tile.h"
#include "ballmaze/world/floor_sides.h"
#include "ballmaze/world/game_world.h"
#include "ballmaze/world/mine_tile.h"
#include "ballmaze/world/player_controller.h"
#include "ballmaze/world/push_tiles.h"
#include "ballmaze/world/scenery.h"
#include "ballmaze/world/start_position.h"
#include "ballmaze/world/switch_tiles.h"
#include "ballmaze/world/teleport_tile.h"
#include "ballmaze/world/wall_tile.h"
#include "engine/animation/animator.h"
#include "engine/graphics/mesh_view.h"
#include "engine/graphics/model.h"
#include "engine/graphics/particle_emitter.h"
#include "scenes/ballmaze/ball_maze_scene.h"
#include "scenes/ballmaze/tile_parts.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Model;
using engine::Object;
using engine::SharedMesh;
using engine::Template;
using engine::Vec3;
using Entry = Marblo::TemplateList::TemplateEntry;
namespace poses = engine::poses;
using namespace ballmaze;

constexpr Color hedge = Color::hex(0x4A9A82), arrow = Color::hex(0xF97316), sand = Color::hex(0xE9C46A),
                sandDark = Color::hex(0xC99A3E), metal = Color::hex(0xB8C2CC), metalDark = Color::hex(0x6B7785),
                mineBody = Color::hex(0x374151), switchPurple = Color::hex(0xA78BFA), crack = Color::hex(0x8C6A4F),
                crackTile = Color::hex(0xD9B48F);
// Indexed by teleporter key less one, so both ends of a pair show the same colour.
constexpr Color teleportColours[]{Color::hex(0x22D3EE), Color::hex(0xE879F9), Color::hex(0xA3E635)};

// ---- Walls: a rail through the cell towards each neighbouring wall.

Template wallPiece(const char* name, std::vector<Vec3> arms) {
    // The arms are moved into the function because it runs at each spawn, long after `wallPiece`
    // has returned.
    return {name, [arms = std::move(arms)](Object& piece) {
                constexpr float thickness = 0.42f, height = 0.7f;
                // The four wall pieces run this same function body and so share this one static; a
                // single mesh here would give them all the shape that was spawned first.
                static std::map<std::string, SharedMesh> meshes;
                Model model;
                model.box({thickness, height, thickness}, hedge, {0, height / 2, 0});
                for (const Vec3& arm : arms) {
                    // An arm along x gets a rail that is long in x, otherwise the rail is long in
                    // z. With `arm * 0.25f` as its middle, the rail runs from the cell's centre to
                    // its edge: left {-1, 0, 0} gives a size of {0.5, 0.7, 0.42} around {-0.25,
                    // 0.35, 0}, so x goes from -0.5 to 0 and meets the neighbour's rail there.
                    const Vec3 size = arm.x != 0 ? Vec3(0.5f, height, thickness) : Vec3(thickness, height, 0.5f);
                    const Vec3 centre = arm * 0.25f + Vec3(0, height / 2, 0);
                    model.box(size, hedge, centre);
                    // The child already stands at the rail's centre, so its box needs no offset.
                    // The post below stays at the piece's origin and lifts its box by half the
                    // height instead.
                    piece.createChild("Rail", centre).add<engine::Collider3D>(engine::shapes::Box{size});
                }
                piece.createChild("Post")
                    .add<engine::Collider3D>(engine::shapes::Box{{thickness, height, thickness}})
                    .offset = {0, height / 2, 0};
                // The name has to be part of the key, as the straight piece and the corner both
                // have two arms. The reference stays valid while other pieces add entries, because
                // a `std::map` doesn't move its elements.
                SharedMesh& mesh = meshes[piece.name + std::to_string(arms.size())];
                // An empty entry means that this shape is spawned for the first time. The loop
                // above runs for later copies too, since the colliders belong to each piece and
                // can't be shared like the mesh.
                if (!mesh)
                    mesh = model;
                piece.createChild("Mesh").add<engine::MeshView>(mesh);
            }};
}

Template wall() {
    // Static, so that the function below can use them without a capture after `wall` has returned.
    static const Vec3 front{0, 0, 1}, back{0, 0, -1}, left{-1, 0, 0}, right{1, 0, 0};
    return {"Wall", [](Object& tile) {
                floorPart(tile);
                // The tile itself gets a floor but no rails; it hands `WallTile` one template for
                // each way that walls can meet. The arms listed here are the directions of an
                // unturned piece, so any code that turns one counts from them: the T, for example,
                // is open towards the front.
                auto& wall = tile.add<Marblo::WallTile>();
                wall.SingleTemplate = wallPiece("WallSingle", {front, back});
                wall.CornerTemplate = wallPiece("WallCorner", {back, left});
                wall.TTurnTemplate = wallPiece("WallT", {back, left, right});
                wall.JunctionTemplate = wallPiece("WallJunction", {back, left, right, front});
            }};
}

// ---- Start and goal.

/// Throws confetti when the marble reaches the flag.
class Celebration : public engine::Component {
public:
    Template confetti;
    // Searches upwards from the collider's object, so the collider may sit on a child of the
    // object with the `PlayerController`; anything else that enters is ignored. Each entry throws
    // a new shower, one unit above the tile's origin.
    void onTriggerEnter3D(engine::Collider3D& other) override {
        if (other.object().getInParents<Marblo::PlayerController>())
            engine::spawn(confetti, object().position() + Vec3(0, 1, 0));
    }
};

Template start() {
    return {"Start", [](Object& tile) {
                // Each disc is narrower than the one below it and reaches a little higher, with
                // tops at 0.54, 0.555 and 0.57, so the rings show without two faces in the same
                // plane.
                static const SharedMesh pad = Model()
                                                  .sides(16)
                                                  .cylinder(0.42f, 0.04f, startBlue, {0, 0.52f, 0})
                                                  .cylinder(0.3f, 0.05f, white, {0, 0.53f, 0})
                                                  .cylinder(0.2f, 0.06f, startBlue, {0, 0.54f, 0});
                floorPart(tile, pad);
                tile.add<Marblo::StartPosition>();
            }};
}

Template goal() {
    return {"Goal", [](Object& tile) {
                // The last cylinder is the pole: 1.4 high around y 1.2, it goes from the slab's
                // top at 0.5 up to 1.9. The banner is hung at that height, so the two numbers
                // change together.
                static const SharedMesh base = Model()
                                                   .sides(16)
                                                   .cylinder(0.44f, 0.04f, gold, {0, 0.52f, 0})
                                                   .cylinder(0.32f, 0.05f, white, {0, 0.53f, 0})
                                                   .cylinder(0.04f, 1.4f, white, {0.3f, 1.2f, 0.3f});
                // The outline's straight edge lies at x 0, which is the banner's origin, so the
                // waving turns the cloth about the pole and not about its own middle.
                static const SharedMesh flag = Model().extrude({{0, 0}, {0.5f, -0.15f}, {0, -0.3f}}, 0.03f, gold);
                floorPart(tile, base);
                Object& banner = tile.createChild("Flag", {0.32f, 1.9f, 0.3f});
                banner.add<engine::MeshView>(flag);
                // Key times are fractions of the length, so the far swing comes after 0.8 of the
                // 1.6 seconds. The first and last keys are equal, which lets the loop close
                // without a jump.
                banner.add<engine::Animator>().addState(
                    {"Wave", 1.6f, true, poses::rotation({{0, {0, -15, 0}}, {0.5f, {0, 15, 0}}, {1, {0, -15, 0}}})});
                auto& sparkle = tile.createChild("Sparkle", {0, 0.6f, 0}).add<engine::ParticleEmitter>();
                sparkle.loop = true;
                sparkle.rate = 6;
                sparkle.speed = {0.3f, 0.8f};
                sparkle.size = {0.06f, 0.12f};
                sparkle.palette = {gold, white};
                // Narrower than the default of 0.9, so the ball has to come further onto the tile
                // before it counts as having arrived.
                sensor(tile, {0.6f, 0.6f, 0.6f});
                tile.add<Marblo::GoalTile>();
                tile.add<Celebration>().confetti = burst("Confetti", {gold, white, startBlue, springRed}, 60, 6);
            }};
}

// ---- Tiles that act on the ball.

/// Sounds once when the ball rolls onto the tile.
void entrySound(Object& tile, engine::AudioClip clip) {
    // For tiles whose sound needs nothing but the contact; the tiles further down get an audio
    // source through `sound` instead.
    tile.add<Marblo::AudioOnCollision>().AudioClips = {std::move(clip)};
}

Template acceleration() {
    return {"Booster", [](Object& tile) {
                // A function called on the spot, because the loop needs statements and the result
                // must still initialise a constant static. The turn of 90 degrees about x lays the
                // upright outline flat, so its tip, at y 0.22, points along +z.
                static const SharedMesh chevrons = [] {
                    Model model;
                    for (const float z : {-0.25f, 0.12f})
                        model.extrude({{-0.3f, 0}, {0, 0.22f}, {0.3f, 0}, {0.3f, -0.1f}, {0, 0.12f}, {-0.3f, -0.1f}},
                                      0.02f, arrow, {{0, 0, z}, {90, 0, 0}});
                    return SharedMesh(model);
                }();
                floorPart(tile);
                // The arrows run along the way they push, so the tile reads at a glance.
                Object& arrows = tile.createChild("Arrows", {0, 0.52f, 0});
                arrows.add<engine::MeshView>(chevrons);
                // The pose sets the whole local position, so it has to repeat the height of 0.52
                // or the arrows would sink into the slab. The ends differ on purpose in a loop:
                // the arrows glide 0.18 along +z in 0.8 seconds, then start again from behind, and
                // never seem to run backwards.
                arrows.add<engine::Animator>().addState(
                    {"Run", 0.8f, true, poses::position({{0, {0, 0.52f, -0.08f}}, {1, {0, 0.52f, 0.1f}}})});
                sensor(tile);
                entrySound(tile, "ballmaze/boost");
                tile.add<Marblo::AccelerationTile>();
            }};
}

Template sandTile() {
    return {"Sand", [](Object& tile) {
                // The sheet lies 0.002 above the slab's top, since two faces at the same height
                // would flicker. It is 0.94 wide, so 0.03 of the darker slab shows as a rim on
                // each side.
                static const SharedMesh mesh = Model()
                                                   .plane({0.94f, 0.94f}, sand, {0, 0.502f, 0})
                                                   .sides(5)
                                                   .sphere(0.05f, sandDark, {0.2f, 0.52f, 0.25f})
                                                   .sphere(0.04f, sandDark, {-0.25f, 0.52f, -0.1f})
                                                   .sphere(0.035f, sandDark, {0.05f, 0.52f, -0.3f});
                // `RandomRotation` goes on the returned slab and not on the tile, which keeps the
                // floor's collider, the sensor and `DragTile` out of the turn.
                Object& part = floorPart(tile, mesh, false, sandDark);
                part.add<Marblo::RandomRotation>();
                sensor(tile);
                entrySound(tile, "ballmaze/sand");
                tile.add<Marblo::DragTile>();
            }};
}

Template jump() {
    return {"Jump", [](Object& tile) {
                // Measured from the spring's foot at y 0, so that scaling stretches it upwards off
                // the slab. At the peak of 1.8 the cap's centre rises from 0.24 to 0.432.
                static const SharedMesh spring = Model()
                                                     .sides(12)
                                                     .torus(0.22f, 0.04f, metal, {0, 0.05f, 0})
                                                     .torus(0.22f, 0.04f, metal, {0, 0.15f, 0})
                                                     .cylinder(0.34f, 0.06f, springRed, {0, 0.24f, 0});
                floorPart(tile);
                Object& pad = tile.createChild("Spring", {0, 0.5f, 0});
                pad.add<engine::MeshView>(spring);
                // "Spring" reaches its peak at 0.3 of 0.35 seconds, about a tenth of a second in,
                // settles for the rest and hands over to "Idle". The trigger works from any state,
                // so a ball that comes back at once sets it off again.
                pad.add<engine::Animator>()
                    .addState({"Idle", 1, false, poses::scale({{0, Vec3(1)}})})
                    .addState({"Spring",
                               0.35f,
                               false,
                               poses::scale({{0, Vec3(1)}, {0.3f, {1.1f, 1.8f, 1.1f}}, {1, Vec3(1)}}),
                               {},
                               {},
                               "Idle"})
                    .onTrigger("spring", engine::Animator::anyState, "Spring");
                sensor(tile, {0.7f, 0.4f, 0.7f});
                sound(tile, "ballmaze/spring");
                tile.add<Marblo::JumpTile>();
            }};
}

Template mine() {
    return {"Mine", [](Object& tile) {
                static const SharedMesh body = Model()
                                                   .sides(12)
                                                   .cylinder(0.28f, 0.1f, mineBody, {0, 0.05f, 0})
                                                   .sphere(0.07f, springRed, {0, 0.12f, 0})
                                                   .sides(6)
                                                   .cone(0.05f, 0.12f, metalDark, {0.22f, 0.1f, 0})
                                                   .cone(0.05f, 0.12f, metalDark, {-0.22f, 0.1f, 0});
                floorPart(tile);
                // Added before the charge is animated, because the "Launch" state binds an event
                // to this component; its link to the charge can only be set further down, once the
                // charge exists.
                auto& behaviour = tile.add<Marblo::MineTile>();
                Object& charge = tile.createChild("Mine", {0, 0.5f, 0});
                charge.add<engine::MeshView>(body);
                // The charge leaps from 0.5 to 1.2, and the event then calls `ExplodeMine`. Unlike
                // the keys, the event's time is in seconds, so it has to change along with the
                // length for the blast to come at the top of the leap. "Idle" then puts the charge
                // back on the slab.
                charge.add<engine::Animator>()
                    .addState({"Idle", 1, false, poses::position({{0, {0, 0.5f, 0}}})})
                    .addState({"Launch",
                               0.45f,
                               false,
                               poses::position({{0, {0, 0.5f, 0}}, {1, {0, 1.2f, 0}}}, engine::Easing::InOut),
                               {{0.45f, engine::bind(behaviour, &Marblo::MineTile::ExplodeMine)}},
                               {},
                               "Idle"})
                    .onTrigger("launch_mine", engine::Animator::anyState, "Launch");
                behaviour.Mine = charge;
                behaviour.DamageAmount = 1;
                behaviour.ExplosionTemplate = burst("Explosion", {arrow, gold, springRed}, 40, 5);
                behaviour.ShrapnelTemplate = burst("Shrapnel", {metalDark, mineBody}, 16, 3);
                behaviour.LaunchMineAudio = "ballmaze/mine";
                behaviour.ExplosionAudio = {"ballmaze/boom"};
                sensor(tile, {0.6f, 0.4f, 0.6f});
                // The source has no clip of its own, since the mine has two sounds and keeps them
                // in the fields set above.
                sound(tile, {});
            }};
}

Template switchTile() {
    return {"Switch", [](Object& tile) {
                static const SharedMesh ring = Model().sides(16).cylinder(0.36f, 0.04f, metalDark, {0, 0.52f, 0});
                static const SharedMesh knob = Model().sides(16).cylinder(0.26f, 0.12f, switchPurple, {0, 0.06f, 0});
                floorPart(tile, ring);
                // The knob's foot is at its origin. Pressed, it goes down from 0.52 to 0.45 and
                // its top from 0.64 to 0.57, which is still above the ring's top at 0.54, so the
                // button stays visible.
                Object& button = tile.createChild("Button", {0, 0.52f, 0});
                button.add<engine::MeshView>(knob);
                // Driven by a flag and not a trigger, so the button stays down for as long as the
                // flag is set. Only "Pressed" leads back to "ButtonStart".
                button.add<engine::Animator>()
                    .addState({"ButtonStart", 0.15f, false, poses::position({{0, {0, 0.52f, 0}}})})
                    .addState({"Pressed", 0.15f, false, poses::position({{0, {0, 0.52f, 0}}, {1, {0, 0.45f, 0}}})})
                    .onFlag("switch", true, engine::Animator::anyState, "Pressed")
                    .onFlag("switch", false, "Pressed", "ButtonStart");
                sensor(tile, {0.6f, 0.4f, 0.6f});
                sound(tile, "ballmaze/switch");
                tile.add<Marblo::SwitchTile>();
            }};
}

Template spikes(const char* name, bool up) {
    // Both kinds of spikes share this function and its meshes; the captured `up` decides just
    // where the points start and what the behaviour is told.
    return {name, [up](Object& tile) {
                static const SharedMesh plate = Model().box({0.86f, 0.03f, 0.86f}, metalDark, {0, 0.515f, 0});
                // Nine cones in rows of three: the remainder gives the column and the quotient the
                // row, so i = 5 lands in column 2 of row 1, at x 0.28 and z 0.
                static const SharedMesh cones = [] {
                    Model model;
                    model.sides(6);
                    for (int i = 0; i < 9; ++i)
                        model.cone(0.08f, 0.32f, metal, {-0.28f + 0.28f * (i % 3), 0.16f, -0.28f + 0.28f * (i / 3)});
                    return SharedMesh(model);
                }();
                // Raised, the cones stand on the slab's top. Lowered, their tips reach 0.2 + 0.32
                // = 0.52, just under the plate's top at 0.53, so nothing sticks out. Longer cones
                // would need a lower rest.
                constexpr Vec3 raised{0, 0.5f, 0}, lowered{0, 0.2f, 0};
                // The floor's collider goes below the tile here, which keeps it apart from the
                // sensor that the behaviour receives as `SpikesCollider`.
                floorPart(tile, plate, true);
                Object& points = tile.createChild("Spikes", up ? raised : lowered);
                points.add<engine::MeshView>(cones);
                // Each move ends in the idle state that holds its last position; without that next
                // state, nothing would lead from "Rise" or "Sink" to a rest.
                points.add<engine::Animator>()
                    .addState({"IdleUp", 1, false, poses::position({{0, raised}})})
                    .addState({"IdleDown", 1, false, poses::position({{0, lowered}})})
                    .addState({"Rise", 0.2f, false, poses::position({{0, lowered}, {1, raised}}), {}, {}, "IdleUp"})
                    .addState({"Sink", 0.3f, false, poses::position({{0, raised}, {1, lowered}}), {}, {}, "IdleDown"})
                    .onTrigger("spikes_up", engine::Animator::anyState, "Rise")
                    .onTrigger("spikes_down", engine::Animator::anyState, "Sink");
                auto& behaviour = tile.add<Marblo::SwitchableSpikesTile>();
                // Has to agree with the place that the points were created at above; both come
                // from `up`.
                behaviour.EnabledAtStart = up;
                behaviour.DamageAmount = 1;
                behaviour.SpikesCollider = sensor(tile, {0.8f, 0.3f, 0.8f});
                sound(tile, "ballmaze/spikes");
            }};
}

Template teleport(int key) {
    const std::string name = "Teleport" + std::to_string(key);
    return {
        name, [key](Object& tile) {
            // Keys count from 1: key 1 takes the first colour, key 3 the third, and a key 4 would
            // start over with the first. A key of 0 would give the index -1.
            const Color colour = teleportColours[(key - 1) % 3];
            // Kept by key, as the teleporters all run this function and a single pair of meshes
            // would show the first one's colour on every tile.
            static std::map<int, std::pair<SharedMesh, SharedMesh>> meshes;
            // Bound by reference, so that the assignments below fill the map's entry. Both meshes
            // are made together, which is why testing `base` is enough.
            auto& [base, glow] = meshes[key];
            if (!base) {
                base = Model()
                           .sides(16)
                           .cylinder(0.42f, 0.04f, metalDark, {0, 0.52f, 0})
                           .cylinder(0.3f, 0.05f, colour, {0, 0.53f, 0});
                glow = Model().sides(16).torus(0.34f, 0.05f, colour).sides(12).torus(0.22f, 0.04f, white, {0, 0.3f, 0});
            }
            floorPart(tile, base);
            Object& ring = tile.createChild("Portal", {0, 0.7f, 0});
            ring.add<engine::MeshView>(glow);
            ring.add<engine::Animator>().addState(
                {"Spin", 2, true, poses::rotation({{0, {0, 0, 0}}, {1, {0, 360, 0}}})});
            // A child of the ring, so it turns with the ring and belongs to what `HideOnCooldown`
            // names. The base, the sensor and the sound are the tile's and stay outside it.
            auto& swirl = ring.createChild("Swirl").add<engine::ParticleEmitter>();
            swirl.loop = true;
            swirl.rate = 10;
            swirl.speed = {0.4f, 1};
            swirl.size = {0.05f, 0.1f};
            swirl.palette = {colour, white};
            sensor(tile, {0.6f, 0.5f, 0.6f});
            sound(tile, "ballmaze/teleport");
            auto& behaviour = tile.add<Marblo::TeleportTile>();
            behaviour.Key = key;
            behaviour.HideOnCooldown = ring;
        }};
}

Template breakable() {
    return {"Breakable", [](Object& tile) {
                // A whole block in place of `floorPart`. The lighter top ends at 0.51 and the
                // crack lines lie from 0.51 to 0.52, right on it.
                static const SharedMesh cracked =
                    Model()
                        .bevelledBox(Vec3(1), 0.05f, crack)
                        .box({0.9f, 0.02f, 0.9f}, crackTile, {0, 0.5f, 0})
                        .box({0.6f, 0.01f, 0.04f}, crack, {{0.05f, 0.515f, 0.1f}, {0, 30, 0}})
                        .box({0.4f, 0.01f, 0.04f}, crack, {{-0.15f, 0.515f, -0.15f}, {0, -50, 0}});
                // The collider is the tile's and the slab is a child, so the shaking moves the
                // picture but not the ground under the ball.
                tile.add<engine::Collider3D>(engine::shapes::Box{Vec3(1)});
                Object& part = tile.createChild("Slab");
                part.add<engine::MeshView>(cracked);
                // The slab tips 4 degrees one way after 0.09 seconds and the other way after 0.18,
                // and is level again at 0.3. "Break" names no next state, so it takes the "Idle"
                // trigger to lead back.
                part.add<engine::Animator>()
                    .addState({"Idle", 1, false, poses::rotation({{0, {}}})})
                    .addState({"Break", 0.3f, false,
                               poses::rotation({{0, {}}, {0.3f, {0, 0, 4}}, {0.6f, {0, 0, -4}}, {1, {}}})})
                    .onTrigger("break", engine::Animator::anyState, "Break")
                    .onTrigger("Idle", engine::Animator::anyState, "Idle");
                sensor(tile, {0.9f, 0.3f, 0.9f});
                sound(tile, "ballmaze/crack");
                tile.add<Marblo::BreakableTile>();
            }};
}

} // namespace

std::vector<Entry> ballMazeTiles() {
    std::vector<Entry> rows;
    // For the rows that are tiles: the fourth field is true for these and false for the three rows
    // at the end. The row takes its name from the template, so the two can't drift apart.
    const auto add = [&rows](const Template& made, int maxCount = 0) {
        rows.push_back({made.name, made, {}, true, maxCount});
    };
    add({"Floor", [](Object& tile) { floorPart(tile); }});
    add(wall());
    // The one row with a maximum of 1; the others leave it at 0.
    add(start(), 1);
    add(goal());
    add(acceleration());
    add(sandTile());
    add(jump());
    add(mine());
    add(switchTile());
    add(spikes("SpikesUp", true));
    add(spikes("SpikesDown", false));
    // The keys run through the three entries of `teleportColours` and give the names "Teleport1"
    // to "Teleport3".
    for (int key = 1; key <= 3; ++key)
        add(teleport(key));
    add(breakable());
    // Not tiles, so they are pushed without the helper, under names given by hand. "ArrowButton"
    // has a row but an empty template.
    rows.push_back({"Player", playerBall(), {}, false, 0});
    rows.push_back({"ReplayPlayer", ghostBall(), {}, false, 0});
    rows.push_back({"ArrowButton", {}, {}, false, 0});
    return rows;
}

} // namespace scenes
