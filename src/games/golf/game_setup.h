#pragma once

#include "engine/graphics/camera.h"
#include "engine/math/rect.h"
#include "engine/scene/template.h"
#include "engine/services/date_time.h"
#include "games/golf/course_layouts.h"
#include "games/golf/obstacles.h"

namespace games::golf {

/// One edge of the field: two boxes, so that a fast ball meets a second one behind the first.
class Wall : public engine::Component {
public:
    engine::Handle<engine::Collider2D> Wall1, Wall2;

    /// Both boxes take that size, at that offset from the wall's object.
    void BoxCollider2DWall(engine::Vec2 size, engine::Vec2 centre);
};

/// Builds the course of the stored level when the scene starts, or, on the first golf of a run, once the tutorial has
/// been read; and keeps the four walls on the edges of the field.
class GameSetup : public engine::Component {
public:
    engine::Handle<engine::Camera> mainCam;
    engine::Handle<Wall> topWall, bottomWall, leftWall, rightWall;
    /// The part of the world that the ball plays on. The walls stand just inside its edges.
    engine::Rect field = engine::Rect::around({}, {17.78f, 10});

    /// Each makes an object that has the component of its kind, with its picture and colliders.
    engine::Template cubeTemplate, circleTemplate, rhombusTemplate;
    std::vector<engine::Template> triangleTemplates; ///< At least 4.
    engine::Template gateMarker; ///< Optional: marks each obstacle that the switches open, and goes with it.
    std::vector<std::string> cubeBackgrounds;     ///< At least 10 pictures.
    std::vector<std::string> CircleBackgrounds;   ///< At least 9.
    std::vector<std::string> triangleBackgrounds; ///< At least 4.

    std::vector<engine::Handle<Cube>> cubes;
    std::vector<engine::Handle<Circle>> circles;
    std::vector<engine::Handle<Triangle>> triangles;
    RhombusList Rhombuss = std::make_shared<RhombusList::element_type>();
    int level = -1;
    engine::Handle<engine::Object> tutorialDialog;

    /// When the last course was built; the ball's clock counts from it. The zero date until the first one.
    static inline engine::DateTime levelTimeStart;
    static inline bool seenTutorialDialog = false;

    void buildScreenObjects();
    /// Whether this scene's course stands, so that the ball may roll and the clock run.
    bool isBuilt() const { return built_; }
    /// True only the first time it is asked, however many balls reach the hole in one step.
    bool claimCompletion();

    static void startTest();
    static void exit();
    static void Pause() {}

    void onStart() override;
    void onUpdate() override;

private:
    void build(const BlockPlan& plan);
    void build(const CirclePlan& plan);
    void build(const TrianglePlan& plan);
    void build(const SwitchPlan& plan);
    void linkSwitches(const std::vector<const SwitchPlan*>& plans);
    void markGate(engine::Object& gate);
    void fitWalls();

    bool built_ = false;
    bool completed_ = false;
};

} // namespace games::golf
