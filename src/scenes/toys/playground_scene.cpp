/*
 * Builds a page of toys moved by tilting: three cursors on a ring, a shelf of rolling balls, a
 * saucer card and a ball in a box with fields to tune it. Each card is filled by its own function
 * and shares no state with the others. Within a card, the movers and the things they move are
 * joined by handles, so an object is made before the component that refers to it. The shelf keeps
 * itself going: its start component makes the first ball, and a trigger at the far end holds the
 * template and the start point for the next.
 */
#include "core/navigation/master_manager.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/template.h"
#include "games/toys/followers.h"
#include "games/toys/menu_toys.h"
#include "games/toys/tilt_cursors.h"
#include "scenes/kit/kit.h"
#include "scenes/toys/saucer_card.h"
#include "scenes/toys/toy_scenes.h"

namespace scenes {
namespace {

using engine::Vec2;
using kit::Object;
using kit::Place;
namespace theme = kit::theme;

constexpr float dot = 36, loadingRadius = 18;

/// A round picture in the middle of its parent.
Object& disc(Object& parent, const char* picture, float size) {
    // The corner in this place does not matter, since the local position set next moves the disc
    // to the parent's middle.
    Object& made = kit::picture(parent, picture, {0, 0, size, size}).object();
    made.setLocalPosition({});
    return made;
}

/// Three cursors on one ring: by position, by position through a body, and smoothed.
void cursors(Object& card) {
    kit::text(card, "ToyCursors", kit::type::label, {24, 16, 320, 40});
    Object& ring = kit::holder(card, "CursorRing", {24, 64, 340, 340});
    kit::picture(ring, "toys/practice_ring", kit::inside(ring));
    // At a radius of 150, half a dot of 18 reaches 168, which stays inside the ring's half-width
    // of 170.
    disc(ring, "toys/dot_blue", dot).add<games::TrackerScript>().radius = 150;
    Object& bodyDot = disc(ring, "toys/cursor", dot);
    auto& body = bodyDot.add<engine::Body2D>();
    // Kinematic, so forces and gravity leave the dot alone and it goes where its controller puts
    // it.
    body.setKinematic(true);
    // This controller sits on the ring and is given the dot's body, while the other two movers sit
    // on their own dots.
    ring.add<games::PlayerControllerExp2>().player = body;
    disc(ring, "toys/dot_green", dot).add<games::BallMovementByAccelPos>();
}

// Drawn and solid in the same place, so the ball bounces exactly where the line is seen.
void wall(Object& box, Place place) {
    Object& side = kit::box(box, theme::line, place, 4).object();
    side.add<engine::Collider2D>(engine::shapes::Rectangle{{place.width, place.height}});
}

/// A ball pushed by the tilt, with a follower and a halo, and fields for its mass and drags below.
void physicsBall(Object& card) {
    constexpr float width = 344, height = 328, thickness = 10;
    // Two fields and the gap between them fill the box's width of 344; the second column starts
    // one field and one gap after the first.
    constexpr float fieldWidth = (width - theme::smallGap) / 2, secondColumn = 24 + fieldWidth + theme::smallGap;
    constexpr float firstRow = 64 + height + theme::smallGap, secondRow = firstRow + theme::touch + theme::smallGap;
    kit::text(card, "ToyBall", kit::type::label, {24, 16, 320, 40});
    Object& box = kit::holder(card, "BallBox", {24, 64, width, height});
    kit::box(box, theme::background, kit::inside(box), 12);
    wall(box, {0, 0, width, thickness});
    wall(box, {0, height - thickness, width, thickness});
    wall(box, {0, 0, thickness, height});
    wall(box, {width - thickness, 0, thickness, height});

    Object& ball = disc(box, "toys/menu_ball", 2 * loadingRadius + 8);
    // The picture is 2 * 18 + 8 = 44 wide and the collider's radius is 18 + 4 = 22, so the two
    // match; change them together.
    ball.name = "PushBall";
    ball.add<engine::Collider2D>(engine::shapes::Circle{loadingRadius + 4}).bounciness = 0.5f;
    auto& body = ball.add<engine::Body2D>();
    // With no gravity, the ball moves by the pushes it gets and slows through its drag.
    body.gravityScale = 0;
    body.drag = 0.4f;
    ball.add<games::BallPhysics>().body = body;
    ball.add<games::pushRigidBody>().pushVector = {0, 60, 0};

    Object& halo = disc(box, "toys/halo", 2 * loadingRadius + 40);
    // The halo is added after the ball, so it is moved up to second among the box's children,
    // right behind the background and ahead of the walls and the ball.
    halo.setSiblingIndex(1);
    halo.add<games::SmoothCameraFollow>()._followTarget = ball;
    disc(box, "toys/dot_blue", 12).add<games::FollowScript>().FollowMe = ball;

    auto& setter = card.add<games::RigidBodySetter>();
    setter.rb = body;
    // Joins one number field to one setter. The setters take the submitted text as a string, so
    // turning it into a number is left to them.
    const auto field = [&](const char* words, void (games::RigidBodySetter::*set)(const std::string&), Place place) {
        auto& input = kit::inputField(card, words, place, engine::TextKind::Number);
        input.submitted.add(engine::bind(setter, set));
    };
    field("ToyMass", &games::RigidBodySetter::setMass, {24, firstRow, fieldWidth, theme::touch});
    field("ToyDrag", &games::RigidBodySetter::setLinearDrag, {secondColumn, firstRow, fieldWidth, theme::touch});
    field("ToySpinDrag", &games::RigidBodySetter::setAngularDrag, {24, secondRow, fieldWidth, theme::touch});
    kit::primaryButton(card, "ToyNod", engine::bind(ball.require<games::pushRigidBody>(), &games::pushRigidBody::nod),
                       {secondColumn, secondRow, fieldWidth, theme::touch});
}

void buildLoadingBall(Object& ball) {
    // The ball is spawned from a template and not made through the kit, so it has to bring its own
    // area and size.
    ball.add<engine::Area>().setSize(Vec2(2 * loadingRadius));
    auto& look = ball.add<engine::Image>();
    look.picture = "toys/loading_ball";
    // Full friction here and on the shelf's floor makes the ball roll along instead of sliding.
    // Its gravity is left on, unlike the pushed ball's, to keep it on the shelf.
    ball.add<engine::Collider2D>(engine::shapes::Circle{loadingRadius}).friction = 1;
    ball.add<engine::Body2D>();
    ball.add<games::LoadingBall>().speed = 0.4f;
}

/// Starts the shelf's first ball, once the screen is laid out and the start has its place.
class ShelfStart : public engine::Component {
public:
    engine::Handle<Object> start;
    engine::Handle<games::eggInstantiate> maker;

    void onStart() override {
        // The start's position is read here and not while building, because the layout may not
        // have placed it yet.
        maker->spawnPosition = start->position();
        // The first ball becomes a child of the shelf, as the start is, so the start's local
        // position can be used as it stands.
        engine::spawn(maker->instObj, *maker->parent, start->localPosition());
    }
};

/// Balls roll along a shelf; each one that reaches the end makes the next at the start, and goes as it leaves.
void loadingShelf(Object& card) {
    constexpr float width = 340;
    kit::text(card, "ToyLoading", kit::type::label, {24, 8, 320, 36});
    Object& shelf = kit::holder(card, "Shelf", {24, 40, width, 72});
    Object& floor = kit::box(shelf, theme::line, {0, 58, width, 12}, 6).object();
    floor.add<engine::Collider2D>(engine::shapes::Rectangle{{width, 12}}).friction = 1;

    const engine::Template loadingBall{"LoadingBall", buildLoadingBall};
    // The start's lower edge is at 16 + 36 = 52 and the floor's top at 58, so a new ball drops 6
    // units and never begins inside the floor.
    Object& start = kit::holder(shelf, "Start", {20, 16, 2 * loadingRadius, 2 * loadingRadius});
    // Covers 250 to 310 of the 340-wide shelf and ends at the floor's top, so a ball enters it
    // while there is still floor underneath.
    Object& exit = kit::holder(shelf, "Exit", {width - 90, 0, 60, 58});
    auto& maker = exit.add<games::eggInstantiate>();
    maker.instObj = loadingBall;
    maker.parent = shelf;
    // A trigger, so the exit notices a ball without blocking its way.
    exit.add<engine::Collider2D>(engine::shapes::Rectangle{{60, 58}}).isTrigger = true;
    auto& first = shelf.add<ShelfStart>();
    first.start = start;
    first.maker = maker;
}

} // namespace

void buildPlayground(engine::Scene& scene) {
    const kit::Page page = kit::page(scene, "ToyPlayground", core::MasterManager::quitToMainMenu);
    // Three columns: the cursors over the loading shelf, the saucer, and the ball with its tuning.
    constexpr float column = 388, tall = 576, cursorHeight = 428;
    cursors(kit::card(page.body, {0, 0, column, cursorHeight}));
    // Takes what the cursor card and one gap leave of the full height, so the two cards together
    // end level with the other columns.
    loadingShelf(kit::card(page.body, {0, cursorHeight + theme::gap, column, tall - cursorHeight - theme::gap}));
    saucerCard(page.body, {column + theme::gap, 0, column, tall});
    const float ballLeft = 2 * (column + theme::gap);
    // The last column has no fixed width but takes the rest of the page's body.
    physicsBall(kit::card(page.body, {ballLeft, 0, kit::bodyPlace.width - ballLeft, tall}));
}

} // namespace scenes
