/*
 * Places, moves, hides and links the obstacles of a course. insertInfo stores an obstacle's data
 * and refMeh then applies the stored place, so they must run in that order; from then on the
 * updates turn blocks and switches and move circles. A switch that the ball touches marks itself
 * and checks the list it shares with the others. When none is left untouched, it opens the gates
 * linked to it, which hides them through setOpen.
 */
#include "games/golf/obstacles.h"

#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <initializer_list>

namespace games::golf {
namespace {

using engine::Vec2;

/// Long enough for the builder to see every obstacle in place before the next frame.
constexpr double settleSeconds = 0.01;

/// Hides or shows an obstacle that a switch opens: its picture and colliders, and the gate's marker among its children.
void showGate(engine::Object& object, bool shown, std::initializer_list<engine::Component*> parts) {
    // The object itself stays active; only the listed parts and the children are switched, so the
    // same call can bring the gate back. Null parts are skipped.
    for (engine::Component* part : parts)
        if (part)
            part->setEnabled(shown);
    for (engine::Object* child : object.children())
        child->setActive(shown);
}

} // namespace

void PlacedObstacle::setPlace(float x, float y, float scaleX, float scaleY, float rotation) {
    positionx = x;
    positiony = y;
    scalex = scaleX;
    scaley = scaleY;
    rotationz = rotation;
}

engine::Routine PlacedObstacle::refMeh() {
    object().setPosition({positionx, positiony, 0});
    object().setLocalScale({scalex, scaley, 1});
    object().setLocalAngle(rotationz);
    co_await engine::seconds(settleSeconds);
}

bool TurningObstacle::turn() {
    if (!IsRotationz)
        return false;
    rotationz += speedz;
    object().setLocalAngle(rotationz);
    return true;
}

void Cube::insertInfo(float x, float y, float scaleX, float scaleY, float rotation, bool rotating, float speed,
                      const std::string& sprite, float colliderWidth, float colliderHeight) {
    setPlace(x, y, scaleX, scaleY, rotation);
    IsRotationz = rotating;
    speedz = speed;
    CubeBackground->picture = sprite;
    CubeBackground->size = {colliderWidth, colliderHeight};
    boxCollider2D->as<engine::shapes::Rectangle>().size = {colliderWidth, colliderHeight};
}

void Cube::insertInfo(float x, float y, float scaleX, float scaleY, float rotation, bool rotating, float speed,
                      const std::string& sprite, float colliderWidth, float colliderHeight, int swingFrames) {
    insertInfo(x, y, scaleX, scaleY, rotation, rotating, speed, sprite, colliderWidth, colliderHeight);
    RotationToSide = swingFrames;
    IsRotationToSide = true;
}

void Cube::onUpdate() {
    // The count goes up only on frames in which the block has turned. With 60 frames at 1 degree
    // it turns 60 degrees one way, then 60 back, so the starting angle is one end of the swing and
    // not its middle.
    if (turn() && IsRotationToSide && ++frameCount >= RotationToSide) {
        frameCount = 0;
        speedz = -speedz;
    }
}

void Cube::setOpen(bool open) {
    showGate(object(), !open, {CubeBackground.get(), boxCollider2D.get()});
}

void Circle::insertInfo(float x, float y, float scaleX, float scaleY, const std::string& sprite, float radius) {
    startPoint = farPoint = {x, y};
    // One scale serves both axes, the larger of the two, so the picture stays as round as its
    // collider.
    scale = std::max(scaleX, scaleY);
    CircleBackground->picture = sprite;
    CircleBackground->size = Vec2(2 * radius);
    circleCollider2D->as<engine::shapes::Circle>().radius = radius;
}

void Circle::insertInfo(float x, float y, float scaleX, float scaleY, bool runX, bool runY, float farX, float farY,
                        float speedAlongX, float speedAlongY, const std::string& sprite, float radius) {
    // This has to come first, because it sets farPoint to the start as well and would overwrite
    // the real far point.
    insertInfo(x, y, scaleX, scaleY, sprite, radius);
    farPoint = {farX, farY};
    speedX = speedAlongX;
    speedY = speedAlongY;
    isRunX = runX;
    isRunY = runY;
    isRun = runX || runY;
    startIsRight = startPoint.x > farPoint.x;
    startIsAbove = startPoint.y > farPoint.y;
    // With both axes on, the circle follows a list of points instead of running each axis by
    // itself.
    isGoTO = runX && runY;
    if (isGoTO)
        buildPath();
}

void Circle::buildPath() {
    // The far point's x must differ from the start's: no course has an upright line.
    const Vec2 a = startPoint, b = farPoint;
    // The line is y = intercept + slope * x. From (0, 1) to (4, 3) the slope is 2 / 4 = 0.5 and
    // the intercept (4 * 1 - 3 * 0) / 4 = 1, so x = 2 gives y = 2.
    slope = (b.y - a.y) / (b.x - a.x);
    intercept = (b.x * a.y - b.y * a.x) / (b.x - a.x);
    const float step = (b.x - a.x) / speedX;
    points.clear();
    // The test for i == 0 puts the start in the list even when speedX is 1 or less. With the far
    // point added after the loop, the path has at least two points.
    for (int i = 0; i == 0 || static_cast<float>(i) < speedX - 1; ++i) {
        const float x = a.x + step * static_cast<float>(i);
        points.emplace_back(x, intercept + slope * x);
    }
    points.push_back(b);
    indexGoto = 0;
    isGoTOUp = true;
}

engine::Routine Circle::refMeh() {
    object().setPosition({startPoint.x, startPoint.y, 0});
    object().setLocalScale({scale, scale, 1});
    co_await engine::seconds(settleSeconds);
}

void Circle::onUpdate() {
    // isRun is also true for a circle on a line, so isGoTO must be tested first.
    if (isGoTO)
        walkPath();
    else if (isRun)
        runToAndFro();
}

void Circle::runToAndFro() {
    // Speeds are per frame, as the courses were laid out at 60 frames a second.
    Vec2 at = object().position();
    const auto run = [](float& coordinate, float& speed, float start, float far) {
        // The start may lie on either side of the far point, hence max and min. From 3 to -3 with
        // speed 0.1, the circle is already at the upper bound, so it turns at once and moves to
        // 2.9.
        if ((speed >= 0 && coordinate >= std::max(start, far)) || (speed < 0 && coordinate <= std::min(start, far)))
            speed = -speed;
        coordinate += speed;
    };
    if (isRunX)
        run(at.x, speedX, startPoint.x, farPoint.x);
    if (isRunY)
        run(at.y, speedY, startPoint.y, farPoint.y);
    object().setPosition({at.x, at.y, 0});
}

void Circle::walkPath() {
    const int last = static_cast<int>(points.size()) - 1;
    // The direction changes only at the ends, before the step is taken: three points are visited
    // as 0, 1, 2, 1, 0, 1. The circle moves one point a frame.
    if (indexGoto >= last)
        isGoTOUp = false;
    else if (indexGoto <= 0)
        isGoTOUp = true;
    indexGoto = std::clamp(indexGoto + (isGoTOUp ? 1 : -1), 0, last);
    const Vec2 point = points[static_cast<std::size_t>(indexGoto)];
    object().setPosition({point.x, point.y, 0});
}

void Circle::setOpen(bool open) {
    showGate(object(), !open, {CircleBackground.get(), circleCollider2D.get()});
}

void Triangle::insertInfo(float x, float y, float rotation, float scaleX, float scaleY, const std::string& sprite) {
    setPlace(x, y, scaleX, scaleY, rotation);
    TriangleBackground->picture = sprite;
}

void Triangle::setOpen(bool open) {
    // Both colliders must go, or the ball would still meet one of them at a triangle that can no
    // longer be seen.
    showGate(object(), !open, {TriangleBackground.get(), TriangleCollider2D.get(), TriangleCollider2Dsecond.get()});
}

void Rhombus::insertInfo(float x, float y, float rotation, float scaleX, float scaleY, bool rotating, float speed) {
    setPlace(x, y, scaleX, scaleY, rotation);
    IsRotationz = rotating;
    speedz = speed;
}

void Rhombus::onUpdate() {
    turn();
}

void Rhombus::onTriggerEnter(engine::Collider2D& other) {
    if (other.object().tag == GolfTags::player)
        touch();
}

void Rhombus::touch() {
    // A switch counts once; touching it again neither plays a sound nor opens the gates a second
    // time.
    if (IsTach)
        return;
    // The mark must be set before allTouched is asked, or the last switch would find itself
    // untouched and the gates would stay shut.
    IsTach = true;
    if (filledSprite)
        filledSprite->object().setActive(true);
    const bool opens = allTouched();
    engine::playOnce(opens ? "golf/gate" : "golf/switch");
    if (opens)
        setGatesOpen(true);
}

bool Rhombus::allTouched() const {
    // A switch without a list counts as complete by itself, and null entries do not hold the
    // others back.
    return !Rhombuss || std::ranges::all_of(*Rhombuss, [](const auto& rhombus) { return !rhombus || rhombus->IsTach; });
}

void Rhombus::setGatesOpen(bool open) {
    const auto openAll = [open](const auto& gates) {
        for (const auto& gate : gates)
            if (gate)
                gate->setOpen(open);
    };
    // Only the links of the switch touched last are opened, so each switch needs the full set of
    // gates and not just a share.
    openAll(cubes);
    openAll(circles);
    openAll(triangles);
}

} // namespace games::golf
