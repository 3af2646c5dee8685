/*
 * Makes the templates of the player's ball and of the replay ghost. The ball gets a sphere
 * collider and a body, and hangs its mesh and its blob shadow on child objects, while the ghost
 * has neither collider nor body and leaves its motion to the replay animator. Two small components
 * watch the ball from frame to frame, one for the shadow and one for lost hit points. Both
 * templates take their mesh from one cache, marble().
 */
#include "ballmaze/play/replay_animator.h"
#include "ballmaze/world/game_world.h"
#include "ballmaze/world/player_controller.h"
#include "ballmaze/world/scenery.h"
#include "engine/graphics/mesh_view.h"
#include "engine/physics/body_3d.h"
#include "scenes/ballmaze/tile_parts.h"

#include <map>

// The ball that the player steers, and the ghost that replays a run.
namespace scenes::ballmaze {
namespace {

using engine::Color;
using engine::Model;
using engine::Object;
using engine::SharedMesh;
using engine::Template;
using engine::Vec3;

/// Keeps the ball's shadow on the ground below it while the ball rolls.
class LevelShadow : public engine::Component {
public:
    engine::Handle<Object> shadow;
    void onLateUpdate() override {
        if (!shadow)
            return;
        // The shadow is a child of the ball, so its world place and turn are set afresh each time,
        // or it would swing round with the roll. The ball's radius is 0.5, so 0.49 down leaves it
        // 0.01 above the lowest point.
        shadow->setPosition(object().position() - Vec3(0, 0.49f, 0));
        shadow->setRotation({});
    }
};

/// A red burst and a cry whenever the ball loses a hit point.
class HurtFlash : public engine::Component {
public:
    Template flash;
    void onLateUpdate() override {
        const int points = object().require<Marblo::PlayerController>().HitPoints;
        // Only a drop in points fires, once however large: 3 to 1 is one burst, and a refill from
        // 1 to 3 just moves the mark.
        if (points < shown_)
            engine::spawn(flash, object().position());
        shown_ = points;
    }

private:
    int shown_ = Marblo::PlayerController::kInitialHitPoints;
};

// Cached by look alone, so a new pair of colours needs a new number. The reference stays good
// because a map does not move its entries.
const SharedMesh& marble(int look, Color body, Color band) {
    static std::map<int, SharedMesh> meshes;
    SharedMesh& mesh = meshes[look];
    if (!mesh)
        mesh = Model()
                   .sides(16)
                   .smooth()
                   .sphere(0.5f, body)
                   .torus(0.485f, 0.04f, band, {{}, {90, 0, 0}})
                   .torus(0.485f, 0.04f, band, {{}, {0, 0, 90}})
                   .sphere(0.08f, white, {0, 0.45f, 0});
    return mesh;
}

} // namespace

Template playerBall() {
    return {"Player", [](Object& ball) {
                ball.add<engine::Collider3D>(engine::shapes::Sphere{0.5f}).friction = 0.8f;
                auto& body = ball.add<engine::Body3D>();
                body.mass = 1;
                body.drag = 0.1f;
                body.angularDrag = 0.3f;
                ball.add<Marblo::AdjustableDrag>();
                auto& controller = ball.add<Marblo::PlayerController>();
                controller.OnFallSpawn = burst("FallPoof", {gold, white}, 30, 3, "ballmaze/fall");
                ball.createChild("Marble").add<engine::MeshView>(marble(0, gold, Color::hex(0x1E3A5F)));
                Object& shadow = ball.createChild("ShadowHolder");
                engine::addBlobShadow(shadow, 0.5f);
                ball.add<LevelShadow>().shadow = shadow;
                ball.add<HurtFlash>().flash = burst("Hurt", {springRed, white}, 24, 4, "ballmaze/ouch");
                auto& knock = ball.add<Marblo::AudioOnCollision>();
                knock.AudioClips = {"ballmaze/bump"};
                knock.MinImpulseMagnitude = 1.5f;
            }};
}

Template ghostBall() {
    return {"ReplayPlayer", [](Object& ball) {
                ball.add<engine::MeshView>(marble(1, white, startBlue)).tint = Color{1, 1, 1, 0.45f};
                ball.add<Marblo::DestroyOnReset>();
                ball.add<Marblo::ReplayAnimator>().shouldLoop = false; // Once through, then the button shows again.
            }};
}

} // namespace scenes::ballmaze
