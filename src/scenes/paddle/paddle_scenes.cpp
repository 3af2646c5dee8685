/*
 * Builds two bat-and-ball scenes: a ring where a paddle circles the middle to return the ball, and
 * a court where the player duels the computer. The surfaces that the ball bounces off have full
 * bounciness and no friction, and the ball has no gravity, so a rally does not die down by itself.
 * The game components keep the counts, and small HUD components copy them into texts on every
 * update. Each scene ends by attaching its tutorial, which stops time when it appears.
 */
#include "scenes/paddle/paddle_scenes.h"

#include "core/navigation/basic_functions.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider_2d.h"
#include "engine/services/time.h"
#include "games/paddle/billy.h"
#include "games/paddle/pong.h"
#include "scenes/games/play_frame.h"

#include <numbers>
#include <set>

namespace scenes {
namespace {

using engine::Object;
using engine::Vec2;

constexpr engine::Color night = engine::Color::hex(0x101B33);

/// The HUD of the ring: the balls returned and missed.
class PaddleReturns : public engine::Component {
public:
    engine::Handle<games::PongBall> ball;
    engine::Handle<engine::Text> returned, missed;

    // Follows the handles without a check, so the ball and both texts must be set before the first
    // update; buildPaddle does so right after adding the component.
    void onUpdate() override {
        returned->text = std::to_string(ball->returns);
        missed->text = std::to_string(ball->misses);
    }
};

/// The HUD of the duel: each side's goals.
class DuelScores : public engine::Component {
public:
    engine::Handle<games::BillyGoal> yours, theirs;
    engine::Handle<engine::Text> you, computer;

    void onUpdate() override {
        you->text = std::to_string(yours->score);
        computer->text = std::to_string(theirs->score);
    }
};

/// Shows a game's tutorial, with time stopped, on the first game of the app's run.
class FirstTimeTutorial : public engine::Component {
public:
    std::string game;
    engine::Handle<Object> tutorial;

    void onStart() override {
        // Static, so both scenes share it and it lasts until the app quits. It is not saved, so
        // the next run shows the tutorials again.
        static std::set<std::string> seen;
        // insert().second is true just for a name not yet in the set, so one call both asks and
        // records. The handle is tested first: without a tutorial, the game is not marked as seen.
        if (tutorial && seen.insert(game).second) {
            tutorial->setActive(true);
            // Time stays stopped until other code restores the scale; the panels passed in carry
            // BasicFunctions::Unpause as their action.
            engine::time().setScale(0);
        }
    }
};

void showOnce(Object& tutorial, std::string game) {
    // Sits on the parent, so it does not depend on the panel itself being active. The tutorial
    // must therefore have a parent.
    auto& shower = tutorial.parent()->add<FirstTimeTutorial>();
    shower.tutorial = tutorial;
    shower.game = std::move(game);
}

/// An arc of the ring between two angles, as one outline: the outer edge one way, the inner the other.
engine::shapes::Polygon arc(float inner, float outer, float degrees) {
    // Three steps give four points to an edge, eight in all. For 34 degrees they lie at about -17,
    // -5.7, 5.7 and 17.
    constexpr int steps = 3;
    std::vector<Vec2> points;
    const float half = degrees / 2 * std::numbers::pi_v<float> / 180;
    for (int step = 0; step <= steps; ++step) {
        const float angle = -half + 2 * half * static_cast<float>(step) / steps;
        // Sine gives x and cosine gives y, so angle 0 points up and positive angles lean right.
        // With an outer radius of 3.65 and 34 degrees, the first point is about (-1.07, 3.49).
        points.emplace_back(outer * std::sin(angle), outer * std::cos(angle));
    }
    // Runs from the right end back to the left, so that the outline closes without crossing
    // itself.
    for (int step = steps; step >= 0; --step) {
        const float angle = -half + 2 * half * static_cast<float>(step) / steps;
        points.emplace_back(inner * std::sin(angle), inner * std::cos(angle));
    }
    return {points};
}

void backdrop(engine::Scene& scene) {
    scene.create("Backdrop", {0, 0, 2}).add<engine::Sprite>("paddle/backdrop", Vec2{24, 14}, -10);
}

engine::Body2D& roundBall(Object& ball, const char* picture, float radius) {
    ball.add<engine::Sprite>(picture, Vec2(2 * radius), 2);
    auto& collider = ball.add<engine::Collider2D>(engine::shapes::Circle{radius});
    collider.bounciness = 1;
    collider.friction = 0;
    auto& body = ball.add<engine::Body2D>();
    body.gravityScale = 0;
    body.angularDrag = 0;
    return body;
}

void buildPaddle(engine::Scene& scene) {
    constexpr float ringRadius = 3.9f, paddleRadius = 3.5f, paddleDepth = 0.3f, paddleDegrees = 34;
    constexpr float ringY = -0.55f; ///< Low enough that the table's rim clears the HUD above it.
    kit::camera2D(scene, night);
    backdrop(scene);
    const PlayFrame frame =
        playFrame(scene, {.music = "paddle/theme", .activity = "paddle", .back = games::PongManager::exit});
    scene.create("Ring", {0, ringY, 1}).add<engine::Sprite>("paddle/ring", Vec2(2 * ringRadius + 0.6f), -2);

    // Ball and pivot share this parent, so both keep the ring's centre as their origin when ringY
    // changes. The ring's picture is no child of it and takes ringY by itself.
    Object& arena = scene.create("Arena", {0, ringY, 0});
    Object& ball = arena.createChild("Ball");
    roundBall(ball, "paddle/ball", 0.25f);
    auto& pong = ball.add<games::PongBall>();
    pong.ballSpeed = 260;
    // 3.9 + 0.3 = 4.2 from the centre. A ball that meets the paddle's inner face is at 3.35 - 0.25
    // = 3.1, well short of this.
    pong.maxDistance = ringRadius + 0.3f;

    Object& pivot = arena.createChild("PaddlePivot");
    pivot.add<games::PaddleScript>().PaddleSpeed = 5;
    pivot.createChild("Paddle", {0, paddleRadius, 0}).add<engine::Sprite>("paddle/arc", Vec2{2.4f, 0.8f}, 1);
    // On the pivot because arc() measures from the ring's centre; on the Paddle child, which is
    // already 3.5 up, the shape would be shifted twice.
    auto& shape = pivot.add<engine::Collider2D>(
        arc(paddleRadius - paddleDepth / 2, paddleRadius + paddleDepth / 2, paddleDegrees));
    shape.bounciness = 1;
    shape.friction = 0;
    auto& tally = pivot.add<PaddleReturns>();
    tally.ball = pong;
    tally.returned = hudValue(frame, "PaddleReturns");
    tally.missed = hudValue(frame, "PaddleMisses");
    showOnce(kit::tutorial(frame.screen, {"PaddleTutorialTitle", "paddle/tutorial", "PaddleTutorialText"},
                           core::BasicFunctions::Unpause),
             "paddle");
}

Object& duelPaddle(engine::Scene& scene, const char* name, float y, const char* picture) {
    // The size that collides. The picture reaches 0.1 further at each end and 0.15 above and
    // below, so its rim takes no part in bounces.
    constexpr Vec2 size{2, 0.32f};
    Object& paddle = scene.create(name, {0, y, 0});
    paddle.add<engine::Sprite>(picture, Vec2{size.x + 0.2f, size.y + 0.3f}, 1);
    auto& collider = paddle.add<engine::Collider2D>(engine::shapes::Rectangle{size});
    collider.bounciness = 1;
    collider.friction = 0;
    // The ball is not set here; buildDuel fills it in for both paddles.
    paddle.add<games::BillyPaddleAngles>().width = size.x;
    return paddle;
}

games::BillyGoal& goal(engine::Scene& scene, const char* name, float y, games::BillyBall& ball) {
    Object& end = scene.create(name, {0, y, 0});
    // Wider than the 10.4 between the walls, so no gap is left at the sides. As a trigger it lets
    // the ball in instead of bouncing it.
    end.add<engine::Collider2D>(engine::shapes::Rectangle{{12, 0.6f}}).isTrigger = true;
    auto& scored = end.add<games::BillyGoal>();
    scored.ball = ball;
    return scored;
}

void buildDuel(engine::Scene& scene) {
    constexpr float courtHalfWidth = 5.2f, playerY = -4, computerY = 2.9f;
    kit::camera2D(scene, night);
    backdrop(scene);
    const PlayFrame frame = playFrame(scene, {.music = "paddle/theme", .activity = "paddleduel"});
    // The court stops short of the HUD above it, so that the goal behind the computer shows below the scores.
    scene.create("Court", {0, -0.55f, 1}).add<engine::Sprite>("paddle/court", Vec2{2 * courtHalfWidth, 8.1f}, -2);
    for (const float side : {-1.0f, 1.0f}) {
        // A wall is 0.5 thick and its centre lies 0.25 outside the court, so its inner face falls
        // on the edge, at 5.2.
        Object& wall = scene.create("Wall", {side * (courtHalfWidth + 0.25f), -0.45f, 0});
        auto& collider = wall.add<engine::Collider2D>(engine::shapes::Rectangle{{0.5f, 9}});
        collider.bounciness = 1;
        collider.friction = 0;
    }

    Object& ball = scene.create("Ball");
    ball.tag = "circle";
    roundBall(ball, "paddle/ball", 0.22f);
    auto& rally = ball.add<games::BillyBall>();
    rally.startingPoint = {0, -0.5f};

    Object& player = duelPaddle(scene, "PlayerPaddle", playerY, "paddle/yours");
    auto& body = player.add<engine::Body2D>();
    body.gravityScale = 0;
    body.mass = 50;
    // Leaves sideways as the one way to move: a hit can neither push the paddle off its line nor
    // turn it.
    body.freezeY = body.freezeRotation = true;
    auto& steering = player.add<games::BillyPlayerControler>();
    steering.body = body;

    Object& computer = duelPaddle(scene, "ComputerPaddle", computerY, "paddle/theirs");
    // Kinematic, so the ball's hits do not push it.
    computer.add<engine::Body2D>().setKinematic(true);
    computer.add<games::BillyCompController>().ball = ball;
    computer.get<games::BillyPaddleAngles>()->ball = ball;
    player.get<games::BillyPaddleAngles>()->ball = ball;

    // Named here by who aims at it, the reverse of DuelScores, where yours is the goal at the
    // player's own end.
    auto& yours = goal(scene, "GoalBehindComputer", computerY + 0.8f, rally);
    auto& theirs = goal(scene, "GoalBehindPlayer", playerY - 0.75f, rally);
    // The goals refer to each other, so both must exist before either link is made.
    yours.oponentGoal = theirs;
    theirs.oponentGoal = yours;
    auto& rules = scene.create("DuelRules").add<games::BillyGameManager>();
    yours.gm = theirs.gm = rules;

    // A ball in the goal behind the computer scores for the goal behind the player: that one counts the player's.
    auto& scores = rules.object().add<DuelScores>();
    scores.yours = theirs;
    scores.theirs = yours;
    scores.you = hudValue(frame, "DuelYou");
    scores.computer = hudValue(frame, "DuelComputer");
    // The key must differ from the ring's, or seeing one tutorial would suppress the other.
    showOnce(kit::tutorial(frame.screen, {"DuelTutorialTitle", "paddle/duel_tutorial", "DuelTutorialText"},
                           core::BasicFunctions::Unpause),
             "duel");
}

} // namespace

void addPaddleScenes(engine::Scenes& catalogue) {
    catalogue.add("Paddle", buildPaddle);
    catalogue.add("PaddleDuel", buildDuel);
}

} // namespace scenes
