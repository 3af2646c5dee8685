/*
 * Builds a golf course from its layout and fits four walls round the field. Starting the scene
 * either builds at once or shows the tutorial, in which case the course waits for a call to
 * buildScreenObjects. Each plan of the layout goes to the build overload of its kind, which spawns
 * an object, fills it in and adds it to that kind's list. Switches are tied to their obstacles
 * afterwards, by index into those lists. The walls are refitted every frame, whether or not the
 * course stands yet.
 */
#include "games/golf/game_setup.h"

#include "core/log/manager_script.h"
#include "core/navigation/master_manager.h"
#include "engine/services/clock.h"
#include "games/golf/globals.h"

namespace games::golf {
namespace {

using engine::Vec2;
using engine::Vec3;

/// How far each wall's middle lies beyond the field's edge, and how thick it is.
constexpr float wallThickness = 1;
constexpr float topBottomOffset = 0.15f;
constexpr float sideOffset = 0.1f;

template <class T>
T& spawnWith(const engine::Template& recipe) {
    return engine::spawn(recipe).require<T>();
}

// A negative index becomes a huge unsigned one, so at() throws for it just as for an index past
// the end.
const std::string& entry(const std::vector<std::string>& list, int index) {
    return list.at(static_cast<std::size_t>(index));
}

} // namespace

void Wall::BoxCollider2DWall(Vec2 size, Vec2 centre) {
    for (const auto& box : {Wall1, Wall2}) {
        if (!box)
            continue;
        box->as<engine::shapes::Rectangle>().size = size;
        box->offset = centre;
    }
}

void GameSetup::onStart() {
    fitWalls();
    // The flag is static and is set as the dialog opens, so later starts of the scene in the same
    // run build straight away.
    if (seenTutorialDialog || !tutorialDialog) {
        buildScreenObjects();
        return;
    }
    tutorialDialog->setActive(true);
    seenTutorialDialog = true;
}

void GameSetup::onUpdate() {
    fitWalls();
}

void GameSetup::buildScreenObjects() {
    // A second call must not spawn the course twice or reset levelTimeStart, from which the
    // course's time is counted.
    if (built_)
        return;
    built_ = true;
    levelTimeStart = engine::clock().now();
    core::ManagerScript::logcat("## GM DATETIME: {}", engine::formatDate(levelTimeStart, "yyyy-MM-dd HH:mm:ss.fff"));
    level = Globals::level();
    std::vector<const SwitchPlan*> switches;
    for (const ObstaclePlan& plan : courseLayout(level)) {
        std::visit([this](const auto& obstacle) { build(obstacle); }, plan);
        if (const auto* rhombus = std::get_if<SwitchPlan>(&plan))
            switches.push_back(rhombus);
    }
    // Linking waits for the end of the loop because a switch may name obstacles that come after it
    // in the layout.
    linkSwitches(switches);
}

void GameSetup::build(const BlockPlan& plan) {
    auto& cube = spawnWith<Cube>(cubeTemplate);
    const std::string& sprite = entry(cubeBackgrounds, plan.sprite);
    if (plan.swingFrames > 0)
        cube.insertInfo(plan.position.x, plan.position.y, plan.scale.x, plan.scale.y, plan.rotation, true, plan.speed,
                        sprite, plan.collider.x, plan.collider.y, plan.swingFrames);
    else
        cube.insertInfo(plan.position.x, plan.position.y, plan.scale.x, plan.scale.y, plan.rotation, plan.speed != 0,
                        plan.speed, sprite, plan.collider.x, plan.collider.y);
    // This must follow insertInfo, since refMeh only applies the place that insertInfo has stored.
    cube.start(cube.refMeh());
    cubes.emplace_back(cube);
}

void GameSetup::build(const CirclePlan& plan) {
    auto& circle = spawnWith<Circle>(circleTemplate);
    const std::string& sprite = entry(CircleBackgrounds, plan.sprite);
    if (plan.moving())
        circle.insertInfo(plan.position.x, plan.position.y, plan.scale, plan.scale, plan.runX, plan.runY, plan.far.x,
                          plan.far.y, plan.speedX, plan.speedY, sprite, plan.radius);
    else
        circle.insertInfo(plan.position.x, plan.position.y, plan.scale, plan.scale, sprite, plan.radius);
    circle.start(circle.refMeh());
    circles.emplace_back(circle);
}

void GameSetup::build(const TrianglePlan& plan) {
    auto& triangle = spawnWith<Triangle>(triangleTemplates.at(static_cast<std::size_t>(plan.shape)));
    triangle.insertInfo(plan.position.x, plan.position.y, plan.rotation, plan.scale, plan.scale,
                        entry(triangleBackgrounds, plan.sprite));
    triangle.start(triangle.refMeh());
    triangles.emplace_back(triangle);
}

void GameSetup::build(const SwitchPlan& plan) {
    auto& rhombus = spawnWith<Rhombus>(rhombusTemplate);
    rhombus.insertInfo(plan.position.x, plan.position.y, 0, switchScale, switchScale, plan.speed != 0, plan.speed);
    rhombus.start(rhombus.refMeh());
    Rhombuss->emplace_back(rhombus);
}

void GameSetup::linkSwitches(const std::vector<const SwitchPlan*>& plans) {
    for (std::size_t i = 0; i < plans.size(); ++i) {
        // Entry i of the list belongs to plan i: both were filled in layout order, and the list
        // was empty before the course was built.
        Rhombus& rhombus = *(*Rhombuss)[i];
        // The numbers count within one kind, in layout order: 2 means the third block, whatever
        // other obstacles lie between. A number past the end makes at() throw.
        for (const int cube : plans[i]->cubes)
            rhombus.cubes.push_back(cubes.at(static_cast<std::size_t>(cube)));
        for (const int circle : plans[i]->circles)
            rhombus.circles.push_back(circles.at(static_cast<std::size_t>(circle)));
        for (const int triangle : plans[i]->triangles)
            rhombus.triangles.push_back(triangles.at(static_cast<std::size_t>(triangle)));
        rhombus.Rhombuss = Rhombuss;
    }
    // Every switch of a course opens the same gates, so the first one's links name them all.
    if (plans.empty())
        return;
    const Rhombus& first = *Rhombuss->front();
    for (const auto& cube : first.cubes)
        markGate(cube->object());
    for (const auto& circle : first.circles)
        markGate(circle->object());
    for (const auto& triangle : first.triangles)
        markGate(triangle->object());
}

void GameSetup::markGate(engine::Object& gate) {
    if (!gateMarker)
        return;
    // The marker keeps its own size, whatever the scale of the obstacle that carries it.
    const Vec3 scale = gate.localScale();
    engine::Object& marker = engine::spawn(gateMarker, gate, {0, 0, -0.02f});
    // A child is scaled along with its parent, so a gate scaled to 0.5 gives the marker a scale of
    // 2, and 0.5 * 2 comes out as 1. This needs a gate whose x and y scales are not zero.
    marker.setLocalScale({1 / scale.x, 1 / scale.y, 1});
}

bool GameSetup::claimCompletion() {
    // exchange sets the flag and hands back its old value, so the first call sees false and
    // returns true, and later calls return false.
    return !std::exchange(completed_, true);
}

void GameSetup::fitWalls() {
    // Through the camera, so that the walls would follow a field that the camera moves or zooms on.
    if (!mainCam)
        return;
    const engine::View view = mainCam->view();
    const Vec3 low = view.worldToScreen({field.min, 0}), high = view.worldToScreen({field.max, 0});
    const auto world = [&](float x, float y) { return Vec2(view.screenToWorld({x, y, low.z})); };
    const Vec2 bottomLeft = world(low.x, low.y), topRight = world(high.x, high.y);
    // Each wall is twice as long as the edge it guards, so that neighbouring walls overlap at the
    // corners and leave no gap there.
    const Vec2 across{2 * (topRight.x - bottomLeft.x), wallThickness};
    const Vec2 upright{wallThickness, 2 * (topRight.y - bottomLeft.y)};
    // Half of the wall's thickness of 1 reaches back over the edge: the top wall's inner face lies
    // 0.5 - 0.15 = 0.35 inside it, a side wall's 0.5 - 0.1 = 0.4.
    if (topWall)
        topWall->BoxCollider2DWall(across, {0, topRight.y + topBottomOffset});
    if (bottomWall)
        bottomWall->BoxCollider2DWall(across, {0, bottomLeft.y - topBottomOffset});
    if (leftWall)
        leftWall->BoxCollider2DWall(upright, {bottomLeft.x - sideOffset, 0});
    if (rightWall)
        rightWall->BoxCollider2DWall(upright, {topRight.x + sideOffset, 0});
}

void GameSetup::startTest() {
    core::MasterManager::changeScene(core::ScenesStrings::GolfLevelSelect);
}

void GameSetup::exit() {
    core::MasterManager::quitToMainMenu();
}

} // namespace games::golf
