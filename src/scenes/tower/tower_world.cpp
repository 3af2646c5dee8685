/*
 * Builds the tower's play area: a two-tile backdrop, a ceiling and side walls, the ball, and a
 * first set of floors. buildTowerWorld first creates the rules object with its manager, then hands
 * it the ball and the builders for floors and food as templates. The opening floors are made with
 * the same floor builder, so they match the ones made from the template. Sizes and positions are
 * derived from shared constants, which keeps the pictures, the colliders and the ball's start in
 * line with each other.
 */
#include "scenes/tower/tower_world.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/physics_2d.h"
#include "games/tower/rgb_script.h"
#include "games/tower/tower_background.h"
#include "games/tower/tower_pieces.h"

namespace scenes::tower {
namespace {

using engine::Object;
using engine::Vec2;
using games::TowerLayers;

// wallX is the middle of a wall: 11.7 + 8 / 2 = 15.7, so its inner edge lies exactly at
// wallInside. The height of 22 goes one unit past the 20-unit view at each end.
constexpr float wallWidth = 8, wallX = wallInside + wallWidth / 2, wallHeight = 22;
constexpr float backdropWidth = 36;
// The ball's middle when it rests on the last of the first floors: -9 + 0.25 + 0.4 = -8.35. The -9
// has to match that floor's height, and its x of 0 has to match the ball's, or the ball starts
// inside the floor or beside it.
constexpr float ballStartY = -9 + floorThickness / 2 + ballRadius;
constexpr float foodRadius = 0.4f;
/// The first floors, up to the ceiling; the last is the one under the ball, near the bottom of the screen.
constexpr std::array<Vec2, 8> firstFloors{{{-6, 5}, {5, 3}, {-3, 1}, {6, -1}, {-2, -3}, {-7, -5}, {3, -7}, {0, -9}}};

// Drawing order of the sprites; the ceiling has the highest value so that it covers a ball or
// floor passing behind it.
enum Order { backdrop = -10, walls = -5, floors = 0, food = 1, ball = 2, ceiling = 3 };

void buildFloor(Object& floor) {
    floor.tag = "floor";
    floor.layer = TowerLayers::floors;
    // The picture is 0.5 * 1.6 = 0.8 high while the collider below keeps 0.5, so the drawn edge
    // reaches 0.15 past the solid part above and below.
    floor.add<engine::Sprite>("tower/floor", Vec2{floorWidth, floorThickness * 1.6f}, Order::floors);
    floor.add<engine::Collider2D>(engine::shapes::Rectangle{{floorWidth, floorThickness}}).friction = 0;
    // Kinematic, so the ball's weight or impact does not push the floor.
    floor.add<engine::Body2D>().setKinematic(true);
    floor.add<games::TowerFloor>();
}

void buildBlast(Object& blast) {
    auto& sparks = blast.add<engine::ParticleEmitter>();
    sparks.burst = 40;
    sparks.duration = games::Blast::lifetime;
    sparks.lifetime = {0.3f, 0.6f};
    sparks.speed = {3, 7};
    sparks.size = {0.12f, 0.3f};
    sparks.palette = {engine::colors::white, engine::Color::hex(0xFDE68A)};
    blast.add<games::RGBparticlesScript>();
    blast.add<games::Blast>();
}

void buildFood(Object& food) {
    food.tag = "PickUp";
    food.layer = TowerLayers::food;
    // Drawn 2 * 0.4 * 1.3 = 1.04 wide around a reach of 0.8, so the ball has to overlap the
    // picture a little before it touches the food.
    food.add<engine::Sprite>("tower/food", Vec2{2 * foodRadius * 1.3f}, Order::food);
    // As a trigger it reports the contact without stopping the ball.
    food.add<engine::Collider2D>(engine::shapes::Circle{foodRadius}).isTrigger = true;
    food.add<games::PickUp>().blast = {"Blast", buildBlast};
}

void buildBackdrop(engine::Scene& scene) {
    Object& mover = scene.create("Backdrop", {0, 0, 5});
    mover.add<games::BackGround>();
    // The lower edge of the ceiling's picture, 6.6 - 0.6 = 6. The first tile hangs down from there
    // and the second stands on top of it, so they meet without a gap.
    constexpr float firstTop = ceilingHeight - 0.6f;
    std::array<Object*, 2> tiles{};
    for (int index = 0; index < 2; ++index) {
        const float top = firstTop + static_cast<float>(index) * games::attachToBottom::tileHeight;
        Object& tile = mover.createChild("BackdropTile", {0, top - games::attachToBottom::tileHeight / 2, 0});
        tile.tag = "Respawn";
        tile.layer = TowerLayers::backdrop;
        tile.add<engine::Sprite>("tower/backdrop", Vec2{backdropWidth, games::attachToBottom::tileHeight},
                                 Order::backdrop);
        auto& edge = tile.add<engine::Collider2D>(engine::shapes::Rectangle{{backdropWidth - 2, 0.2f}});
        edge.isTrigger = true;
        // Moves the thin trigger from the tile's middle to its top edge.
        edge.offset = {0, games::attachToBottom::tileHeight / 2};
        tiles[index] = &tile;
    }
    // Each tile refers to the other, so they are linked after the loop, when both exist.
    tiles[0]->add<games::attachToBottom>().otherbg = *tiles[1];
    tiles[1]->add<games::attachToBottom>().otherbg = *tiles[0];
}

void buildFrame(engine::Scene& scene) {
    Object& top = scene.create("Ceiling", {0, ceilingHeight, -2});
    top.add<engine::Sprite>("tower/ceiling", Vec2{backdropWidth, 1.2f}, Order::ceiling);
    top.add<games::RGBscriptChild>();
    // Spans from the middle of one wall to the middle of the other, so no gap is left at the
    // sides. It is a trigger and does not hold the ball back.
    top.add<engine::Collider2D>(engine::shapes::Rectangle{{2 * wallX, 0.8f}}).isTrigger = true;
    top.add<games::Ceiling>();
    for (const float side : {-1.0f, 1.0f}) {
        Object& wall = scene.create("Wall", {side * wallX, 0, -2});
        auto& sprite = wall.add<engine::Sprite>("tower/wall", Vec2{wallWidth, wallHeight}, Order::walls);
        sprite.flipX = side > 0;
        // Without friction the ball slides along the wall instead of sticking to it while it is
        // pushed sideways.
        wall.add<engine::Collider2D>(engine::shapes::Rectangle{{wallWidth, wallHeight}}).friction = 0;
    }
}

Object& buildBall(engine::Scene& scene) {
    Object& ball = scene.create("Ball", {0, ballStartY, 0});
    ball.tag = "Player";
    ball.layer = TowerLayers::ball;
    ball.add<engine::Sprite>("tower/ball", Vec2{2 * ballRadius}, Order::ball);
    auto& collider = ball.add<engine::Collider2D>(engine::shapes::Circle{ballRadius});
    collider.friction = 0;
    auto& body = ball.add<engine::Body2D>();
    // The world's gravity has no effect on the ball; its steering is given the body to move it by.
    body.gravityScale = 0;
    auto& steering = ball.add<games::TowerPlayerController>();
    steering.radius = ballRadius;
    steering.body = body;
    return ball;
}

} // namespace

games::TowerGameManager& buildTowerWorld(engine::Scene& scene) {
    Object& rules = scene.create("TowerRules");
    auto& manager = rules.add<games::TowerGameManager>();
    rules.add<games::RGBscript>();
    manager.floorTemplates = {{"Floor", buildFloor}};
    manager.foodTemplate = {"SuperFood", buildFood};

    buildBackdrop(scene);
    buildFrame(scene);
    manager.ball = buildBall(scene);
    for (std::size_t index = 0; index < firstFloors.size(); ++index) {
        Object& floor =
            scene.create("Floor", {firstFloors[index].x, firstFloors[index].y, games::TowerGameManager::floorDepth});
        buildFloor(floor);
        // Replaces the tag that buildFloor has just set, so it must come after that call. Only the
        // floor under the ball, index 7 of 8, gets it.
        if (index + 1 == firstFloors.size())
            floor.tag = "lastFloor";
    }
    return manager;
}

} // namespace scenes::tower
