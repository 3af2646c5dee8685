/*
 * Builds a golf course scene: camera, ground, rim, walls, hole and one or two balls, linked by
 * handles to a GameSetup. One scale ties world units to screen points, so the field's sprites line
 * up with the rim drawn on the canvas. The obstacles are not made here: fillGolfTemplates gives
 * the setup its templates, and the setup's buildScreenObjects is bound to the tutorial to run
 * later.
 */
#include "core/navigation/master_manager.h"
#include "core/texts/text.h"
#include "engine/graphics/particle_emitter.h"
#include "games/golf/globals.h"
#include "games/golf/golf_level.h"
#include "games/golf/sphere.h"
#include "scenes/games/play_frame.h"
#include "scenes/golf/golf_scenes.h"
#include "scenes/golf/golf_templates.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using games::golf::GolfTags;
namespace golf = games::golf;
namespace theme = kit::theme;

// The field is 17.78 x 10 world units, shown 60.6 points a unit between the HUD and the bottom of the screen.
constexpr float pointsPerUnit = 60.6f;
// 106 + 10 * 60.6 = 712, so the field ends 8 points above the bottom of a 720-point screen, which
// leaves room for the 6-point rim.
constexpr float fieldTop = 106; ///< Points from the top of the screen.
constexpr Vec2 fieldSize{17.78f, 10};
// Half of the 720 points in world units, about 5.94. This is what makes one unit 60.6 points high
// on the screen.
constexpr float cameraHalfHeight = 360 / pointsPerUnit;
// The field is centred on the origin, with its top at y = 5. The camera stands at about 0.81, so
// its view reaches up to 6.75; the 1.75 units between are the 106 points above the field.
constexpr float cameraHeight = fieldSize.y / 2 + fieldTop / pointsPerUnit - cameraHalfHeight;
// The same field in canvas points: x from about 101.3 to 1178.7, y from 106 to 712. It must stay
// in step with the camera values, or the rim parts from the field.
constexpr kit::Place fieldPlace{640 - fieldSize.x * pointsPerUnit / 2, fieldTop, fieldSize.x* pointsPerUnit,
                                fieldSize.y* pointsPerUnit};
constexpr float frameWidth = 6;

constexpr float ballRadius = 0.25f; ///< Wider than the gaps beside a closed gate, narrower than every passage.
constexpr float ballPicture = 2.3f * ballRadius; ///< With its shadow.
constexpr float ballDrag = 0.3f;
constexpr float ballMass = 0.5f;    ///< Light enough to pick up speed before a moving ring comes back.
constexpr float holeRadius = 0.15f; ///< The ball must be well over the hole to drop in.
constexpr Vec2 holePicture{0.72f, 1.44f};
// 0.235 * 1.44 puts the hole's middle about 0.34 units above the picture's lower edge. The
// object's position is thus the hole itself, and the picture rises 1.1 units above it.
constexpr float holePivot = 0.235f; ///< The hole's middle in its picture, from the bottom.
// These orders work together with those in golf_templates.cpp, where obstacles start at 1: the
// ground lies under them and the hole's picture over their base layer.
constexpr int groundOrder = -10;
constexpr int holeOrder = 2;
constexpr int coursesWithGround = 20;

const std::array<std::string, 4> grounds{"golf/ground_stripes", "golf/ground_diagonal", "golf/ground_checks",
                                         "golf/ground_bands"};
const std::array<std::string, 4> emblems{"golf/emblem_flag", "golf/emblem_tee", "golf/emblem_club", "golf/emblem_star"};

// Index 5 gives 5 % 4 = 1, the second picture. Grounds and emblems go through the same cycle, so
// one index picks the same position from both.
std::vector<std::string> cycled(const std::array<std::string, 4>& pictures) {
    std::vector<std::string> list;
    list.reserve(coursesWithGround);

    for (int level = 0; level < coursesWithGround; ++level)
        list.push_back(pictures[static_cast<std::size_t>(level) % pictures.size()]);
    return list;
}

engine::Camera& courseCamera(engine::Scene& scene) {
    auto& camera = kit::camera2D(scene, theme::background);
    camera.lens.halfHeight = cameraHalfHeight;
    camera.object().move({0, cameraHeight, 0});
    return camera;
}

void addGround(engine::Scene& scene) {
    Object& ground = scene.create("Ground", {0, 0, 1});
    ground.setLocalScale(golf::Background::courseScale);
    // The sprite shrinks by the factor that the object grows, so the two cancel: at a scale of 2,
    // a sprite of 8.89 x 5 would still cover 17.78 x 10. Neither factor may be zero.
    const Vec3 scale = golf::Background::courseScale;
    auto& sprite =
        ground.add<engine::Sprite>(grounds[0], Vec2{fieldSize.x / scale.x, fieldSize.y / scale.y}, groundOrder);
    auto& background = ground.add<golf::Background>();
    background.Backgrounds = cycled(grounds);
    background.sprite = sprite;
}

golf::Wall& addWall(engine::Scene& scene, const std::string& name) {
    Object& object = scene.create(name);
    auto& wall = object.add<golf::Wall>();
    // Both rectangles keep their default size and place here; the setup receives the walls
    // together with the field's bounds.
    wall.Wall1 = object.add<engine::Collider2D>(engine::shapes::Rectangle{});
    wall.Wall2 = object.add<engine::Collider2D>(engine::shapes::Rectangle{});
    return wall;
}

golf::Finish& addHole(engine::Scene& scene) {
    Object& hole = scene.create("Finish");
    hole.tag = GolfTags::finish;
    auto& sprite = hole.add<engine::Sprite>("golf/hole", holePicture, holeOrder);
    sprite.pivot = {0.5f, holePivot};
    // A trigger, so the ball can roll into the hole instead of bouncing off it. With radii of 0.25
    // and 0.15 the two colliders first meet when their centres are 0.4 apart.
    hole.add<engine::Collider2D>(engine::shapes::Circle{holeRadius}).isTrigger = true;
    auto& finish = hole.add<golf::Finish>();
    finish.sprite = sprite;
    return finish;
}

engine::ParticleEmitter& addBurst(Object& ball) {
    auto& burst = ball.createChild("Burst").add<engine::ParticleEmitter>();
    // Waits to be played by code; as a child of the ball it moves along with it.
    burst.playOnStart = false;
    burst.speed = {1.2f, 3};
    burst.lifetime = {0.4f, 0.8f};
    burst.size = {0.08f, 0.18f};
    burst.drag = 3;
    burst.palette = {engine::colors::white, engine::Color{1, 1, 1, 0.7f}};
    return burst;
}

// Leaves gameSetup and finish unset; the caller has to link them, as buildGolfCourse does.
golf::Sphere& addBall(engine::Scene& scene, const std::string& name, const std::string& picture, bool secondPlayer) {
    Object& ball = scene.create(name, {0, 0, -0.1f});
    ball.tag = GolfTags::player;
    ball.add<engine::Sprite>(picture, Vec2(ballPicture));
    ball.add<engine::Collider2D>(engine::shapes::Circle{ballRadius}).bounciness = 0.3f;
    auto& body = ball.add<engine::Body2D>();
    body.gravityScale = 0; // Seen from above.
    body.drag = ballDrag;
    body.mass = ballMass;
    // The shadow is part of the picture, so a spin after a hit would turn it around the ball.
    body.freezeRotation = true;
    auto& sphere = ball.add<golf::Sphere>();
    sphere.isPlayer2 = secondPlayer;
    sphere.burst = addBurst(ball);
    return sphere;
}

/// The course's colour around the field, and its emblem at the top right.
void addLook(engine::Scene& scene, const PlayFrame& frame) {
    auto& rim = kit::box(frame.screen, engine::colors::white,
                         {fieldPlace.x - frameWidth, fieldPlace.y - frameWidth, fieldPlace.width + 2 * frameWidth,
                          fieldPlace.height + 2 * frameWidth},
                         theme::controlRadius);
    rim.outline = frameWidth;
    rim.color = engine::Color::hex(0x5D678C);
    // playFrame has already put things on the canvas; index 0 moves the rim behind them.
    rim.object().setSiblingIndex(0);
    // A light line along the rail's inside edge gives it a rounded top over the course's own colour.
    auto& shine = kit::box(rim.object(), engine::colors::white.withAlpha(0.28f), kit::inside(rim.object(), 2),
                           theme::controlRadius - 2);
    shine.outline = 2;

    // The emblem is a sprite in the world, so its screen point is converted: (1110 - 640) / 60.6
    // gives x = 7.76, and 0.81 + (360 - 56) / 60.6 gives y = 5.83, above the field's top at 5.
    constexpr Vec2 emblemPoint{1110, 56};
    constexpr float emblemSide = 64 / pointsPerUnit;
    Object& emblem = scene.create("CourseEmblem", {(emblemPoint.x - 640) / pointsPerUnit,
                                                   cameraHeight + (360 - emblemPoint.y) / pointsPerUnit, 0});
    auto& look = emblem.add<golf::GolfLevel>();
    look.Levels = cycled(emblems);
    look.sprite = emblem.add<engine::Sprite>(emblems[0], Vec2(emblemSide));
    // The look component gets the rim itself, so the colour set above is a starting value.
    look.bgcolor = rim;
}

/// Shows which course of the run this is, counted from 1.
class CourseNumber : public engine::Component {
public:
    engine::Handle<engine::Text> label;

    void onStart() override {
        label->text = fmt::format("{} / {}", golf::Globals::level() + 1, golf::Globals::maxlevel);
    }
};

} // namespace

void buildGolfCourse(engine::Scene& scene, bool twoPlayers) {
    auto& camera = courseCamera(scene);
    const PlayFrame frame = playFrame(scene, {.music = "golf/theme", .activity = "golf"});
    addGround(scene);
    addLook(scene, frame);

    auto& setup = scene.create("GameSetup").add<golf::GameSetup>();
    setup.mainCam = camera;
    setup.field = engine::Rect::around({}, fieldSize);
    setup.topWall = addWall(scene, "TopWall");
    setup.bottomWall = addWall(scene, "BottomWall");
    setup.leftWall = addWall(scene, "LeftWall");
    setup.rightWall = addWall(scene, "RightWall");
    // The setup needs its templates before the tutorial can set off buildScreenObjects.
    fillGolfTemplates(setup);
    setup.tutorialDialog = kit::tutorial(frame.screen, {"GolfTutorialTitle", "golf/tutorial", "GolfTutorialText"},
                                         engine::bind(setup, &golf::GameSetup::buildScreenObjects));

    // Made before the balls, which share this one hole.
    auto& finish = addHole(scene);
    auto& course = frame.screen.add<CourseNumber>();
    course.label = hudValue(frame, "GolfCourse");
    engine::Text& clock = hudValue(frame, "GolfCourseTime");
    // Shows zero time until the first ball, which is given this label below, writes to it.
    clock.text = golf::Sphere::clockText(0);

    auto& first = addBall(scene, "Ball", "golf/ball", false);
    first.gameSetup = setup;
    first.finish = finish;
    // The second ball gets no label, so on a two-player course the clock still has one writer.
    first.TimeLabelUI = clock;
    if (twoPlayers) {
        auto& second = addBall(scene, "Ball2", "golf/ball_two", true);
        second.gameSetup = setup;
        second.finish = finish;
    }
    // The place used on the titled pages, 1016 to 1248 across, would cover the course emblem at
    // 1078 to 1142. This one ends at y = 88, clear of the rim, which starts at 100.
    constexpr kit::Place clockBesideBack{116, 24, 232, 64};
    carryGolfWatcher(frame.screen, clockBesideBack);
}

} // namespace scenes
