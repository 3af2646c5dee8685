/*
 * Builds the maze's playing field: a scaled canvas, the board, one object per level and two balls.
 * The canvas is measured in points from the board's top left, with x to the right and y going
 * negative downwards, and two nested scales turn points into world units. Each level starts
 * inactive with its grid and a function that builds its walls and finish, so that content need not
 * exist for all levels at once. The manager receives the canvas, the levels in file order and the
 * first ball's body.
 */
#include "scenes/maze/maze_world.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/collider_2d.h"
#include "games/maze/maze_scenes.h"

namespace scenes::maze {
namespace {

using engine::Object;
using engine::Vec2;
using games::MazeGrid;

/// Maze units are canvas points: the board's top left lies at this point of the 1280 x 720 canvas.
constexpr Vec2 boardCorner{64, 120};
// 72 canvas points make one world unit, so the 1280 x 720 canvas is about 17.8 x 10 units.
constexpr float canvasScale = 1.0f / 72, canvasHalfWidth = 640, canvasHalfHeight = 360;
constexpr float wallThickness = 12, ballRadius = 14, rim = 14;
constexpr float finishShare = 0.22f; ///< Of a cell, the radius of the finish's trigger.
constexpr Vec2 shadowOffset{4, -5};

// Drawing order from back to front. All shadows lie below all walls, so a shadow never darkens a
// neighbouring wall, and the balls roll over everything else.
enum Order { board = -6, shadows = -5, walls = -4, finish = -3, balls = 0 };

// Grows the line by half the thickness on every side, so walls that meet at a corner overlap
// without a notch. A line of 100 x 0 becomes a piece of 112 x 12. The collider has the sprite's
// size, and the shadow has none.
void addWall(Object& walls, engine::Rect line) {
    const Vec2 size = line.size() + Vec2(wallThickness);
    Object& piece = walls.createChild("Wall", {line.centre().x, line.centre().y, 0});
    Object& shadow = piece.createChild("Shadow", {shadowOffset.x, shadowOffset.y, 0});
    shadow.add<engine::Sprite>("maze/wall", size, Order::shadows).color = engine::colors::black.withAlpha(0.28f);
    piece.add<engine::Sprite>("maze/wall", size, Order::walls);
    piece.add<engine::Collider2D>(engine::shapes::Rectangle{size}).friction = 0.1f;
}

void buildLevel(Object& level, const MazeGrid& grid) {
    Object& walls = level.createChild("Walls");
    // The tag sits on the parent only, not on the single pieces.
    walls.tag = games::MazeManager::wallsTag;
    for (const engine::Rect& line : grid.walls())
        addWall(walls, line);
    // Posts are mere pictures, 18 wide over walls of 12; the walls alone stop the ball.
    for (const Vec2& post : grid.posts())
        walls.createChild("Post", {post.x, post.y, 0})
            .add<engine::Sprite>("maze/post", Vec2(wallThickness * 1.5f), Order::walls);

    const Vec2 end = grid.centre(grid.finish());
    Object& goal = level.createChild("Finish", {end.x, end.y, 0});
    goal.add<engine::Sprite>("maze/finish", Vec2(grid.cell * 0.8f), Order::finish);
    // A trigger notices the ball without stopping it. For a cell of 100 the radius is 22 under a
    // picture of 80, so a ball of radius 14 touches it once the centres are 36 apart, when it is
    // already well over the picture.
    goal.add<engine::Collider2D>(engine::shapes::Circle{grid.cell * finishShare}).isTrigger = true;
    goal.add<games::mazeFinish>();
}

// Both balls start at the same point and differ in name, layer, picture and isPlayer2.
engine::Body2D& buildBall(Object& canvas, bool second) {
    Object& ball = canvas.createChild(second ? "SecondBall" : "Ball", games::MazeManager::startingPos);
    ball.tag = "Player";
    ball.layer = second ? games::MazeLayers::secondBall : games::MazeLayers::ball;
    Object& shadow = ball.createChild("Shadow", {shadowOffset.x, shadowOffset.y, 0});
    shadow.add<engine::Sprite>("maze/post", Vec2(2 * ballRadius), Order::shadows).color =
        engine::colors::black.withAlpha(0.3f);
    ball.add<engine::Sprite>(second ? "maze/ball2" : "maze/ball", Vec2(2 * ballRadius), Order::balls);
    auto& collider = ball.add<engine::Collider2D>(engine::shapes::Circle{ballRadius});
    collider.bounciness = 0.2f;
    collider.friction = 0.1f;
    auto& body = ball.add<engine::Body2D>();
    // The world's gravity must not pull the ball down the screen, as the board is seen from above.
    body.gravityScale = 0;
    body.drag = 0.6f;
    ball.add<games::mazeBall>().isPlayer2 = second;
    return body;
}

} // namespace

games::MazeManager& buildMazeWorld(engine::Scene& scene) {
    const std::vector<MazeGrid> grids = games::loadMazeLevels();
    // The canvas has its origin at the top left with y downwards, the world at the centre with y
    // upwards. So (64, 120) becomes (-576 / 72, 240 / 72), about (-8, 3.33).
    const Vec2 corner{(boardCorner.x - canvasHalfWidth) * canvasScale,
                      (canvasHalfHeight - boardCorner.y) * canvasScale};
    Object& view = scene.create("MazeView", {corner.x, corner.y, 0});
    // The view's scale divides by referenceScale and the canvas below it multiplies again, so
    // together they give canvasScale. The canvas thus has referenceScale as its own local scale;
    // change both or neither.
    view.setLocalScale(engine::Vec3(canvasScale / games::MazeManager::referenceScale));
    Object& canvas = view.createChild("MazeCanvas");
    canvas.setLocalScale(engine::Vec3(games::MazeManager::referenceScale));

    auto& manager = scene.create("MazeRules").add<games::MazeManager>();
    manager.canvas = canvas;
    // The first level sets the board's size, so there must be at least one, and a larger later
    // level would reach over the board.
    const MazeGrid& widest = grids.front();
    const Vec2 size{static_cast<float>(widest.columns()) * widest.cell,
                    static_cast<float>(widest.cellRows()) * widest.cell};
    // The sprite is centred on its object, hence half the size, with y negative as rows go down. A
    // grid of 1000 x 500 puts it at (500, -250), and the rim makes it 1028 x 528.
    canvas.createChild("Board", {size.x / 2, -size.y / 2, 0})
        .add<engine::Sprite>("maze/board", size + Vec2(2 * rim), Order::board);

    for (std::size_t index = 0; index < grids.size(); ++index) {
        Object& level = canvas.createChild("Level" + std::to_string(index + 1));
        level.setActive(false);
        auto& authored = level.add<games::MazeLevel>();
        authored.grid = grids[index];
        // The grid is captured by value, because grids is gone when this function returns and the
        // builder may run later.
        authored.content = {"LevelContent", [grid = grids[index]](Object& content) { buildLevel(content, grid); }};
        // The order matters: a level's place in this list is the index that currentLevel and the
        // stored level use.
        manager.levels.emplace_back(level);
    }
    manager.ball = buildBall(canvas, false);
    buildBall(canvas, true);
    return manager;
}

} // namespace scenes::maze
