#pragma once

#include "engine/graphics/sprite.h"
#include "engine/physics/collider_2d.h"

#include <memory>
#include <vector>

/// The four kinds of obstacle on a golf course, each placed by the course builder through `insertInfo`.
namespace games::golf {

/// The tags that tell the ball what it has touched.
struct GolfTags {
    static constexpr const char* player = "Player";
    static constexpr const char* finish = "Finish";
    static constexpr const char* circle = "CircleTouch";
    static constexpr const char* triangle = "TriangleTouch";
    static constexpr const char* rhombus = "RhombusTouch";
    static constexpr const char* bigCircle = "BigCircleTouch";
    static constexpr const char* moveCircle = "MoveCircleTouch";
    static constexpr const char* moveCircleRandom = "MoveCircleRandomTouch";
};

/// What the blocks, triangles and switches share: the place, scale and angle that `refMeh` applies.
class PlacedObstacle : public engine::Component {
public:
    float positionx = 0, positiony = 0;
    float scalex = 1, scaley = 1;
    float rotationz = 0; ///< Degrees.

    /// Applies the stored place at once, then lingers long enough for the builder to see it before the next frame.
    engine::Routine refMeh();

protected:
    void setPlace(float x, float y, float scaleX, float scaleY, float rotation);
};

/// A placed obstacle that may turn on the spot.
class TurningObstacle : public PlacedObstacle {
public:
    float speedz = 0; ///< Degrees a frame.
    bool IsRotationz = false;

protected:
    /// Turns it on by one frame's `speedz`. False when it does not turn.
    bool turn();
};

/// A solid block, which may turn on the spot or swing to and fro.
class Cube : public TurningObstacle {
public:
    engine::Handle<engine::Sprite> CubeBackground;
    engine::Handle<engine::Collider2D> boxCollider2D;
    int RotationToSide = 0; ///< Frames of one swing.
    bool IsRotationToSide = false;
    int frameCount = 0;

    /// The collider's size is in the block's own units; the picture is stretched over it.
    void insertInfo(float x, float y, float scaleX, float scaleY, float rotation, bool rotating, float speed,
                    const std::string& sprite, float colliderWidth, float colliderHeight);
    /// The same for a block that turns back after `swingFrames` frames.
    void insertInfo(float x, float y, float scaleX, float scaleY, float rotation, bool rotating, float speed,
                    const std::string& sprite, float colliderWidth, float colliderHeight, int swingFrames);

    void onUpdate() override;
    /// Hides it and lets the ball through, or brings it back.
    void setOpen(bool open);
};

/// A hazard that sends the ball back to its start. It stands still, runs to and fro along an axis, or walks a line.
class Circle : public engine::Component {
public:
    float scale = 1;
    engine::Vec2 startPoint, farPoint;
    float speedX = 0.1f, speedY = 0.1f; ///< Units a frame; on a line, `speedX` is the number of steps.
    bool isRun = false, isRunX = false, isRunY = false;
    bool startIsAbove = false, startIsRight = false;
    std::vector<engine::Vec2> points;
    bool isGoTO = false;
    int indexGoto = 0;
    bool isGoTOUp = true;
    float slope = 0, intercept = 0;
    engine::Handle<engine::Sprite> CircleBackground;
    engine::Handle<engine::Collider2D> circleCollider2D;

    void insertInfo(float x, float y, float scaleX, float scaleY, const std::string& sprite, float radius);
    /// Runs along x, along y, or with both on along the line to the far point.
    void insertInfo(float x, float y, float scaleX, float scaleY, bool runX, bool runY, float farX, float farY,
                    float speedAlongX, float speedAlongY, const std::string& sprite, float radius);
    engine::Routine refMeh();

    void onUpdate() override;
    void setOpen(bool open);

private:
    void buildPath();
    void runToAndFro();
    void walkPath();
};

/// Stuns the ball that touches it. Its first collider is solid, its second a slightly larger trigger.
class Triangle : public PlacedObstacle {
public:
    engine::Handle<engine::Sprite> TriangleBackground;
    engine::Handle<engine::Collider2D> TriangleCollider2D, TriangleCollider2Dsecond;

    void insertInfo(float x, float y, float rotation, float scaleX, float scaleY, const std::string& sprite);
    void setOpen(bool open);
};

class Rhombus;
/// The switches of one course, which open their gates together. One list is shared by all of them.
using RhombusList = std::shared_ptr<std::vector<engine::Handle<Rhombus>>>;

/// A diamond switch. Once every switch of its list has been touched, the obstacles linked to it vanish.
class Rhombus : public TurningObstacle {
public:
    bool IsTach = false;
    engine::Handle<engine::Sprite> filledSprite; ///< Optional: shown once touched.
    std::vector<engine::Handle<Cube>> cubes;
    std::vector<engine::Handle<Circle>> circles;
    std::vector<engine::Handle<Triangle>> triangles;
    RhombusList Rhombuss;

    void insertInfo(float x, float y, float rotation, float scaleX, float scaleY, bool rotating, float speed);

    void onUpdate() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    /// Opens the gates if every switch is touched.
    void touch();
    bool allTouched() const;
    /// Shows or hides every obstacle linked to it.
    void setGatesOpen(bool open);
};

} // namespace games::golf
